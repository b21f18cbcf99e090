#include "npc/body/PersonalSpace.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"

using namespace engine;

ENGINE_COMPONENT(PersonalSpace);

namespace {

constexpr float elbowRoom = 0.7f;  // Between the middles of two people.
// Nearer than this, two figures stand inside each other, arms and baskets first: a body is about 0.45 wide at the
// shoulders, and carries its basket beside it.
constexpr float leastRoom = 0.6f;
constexpr int partingRounds = 4;
// From the player's eyes. Any nearer, and a passer-by fills the screen.
constexpr float viewerRoom = 1.2f;
constexpr float farthestAside = viewerRoom;
constexpr float asidePace = 2.4f;
constexpr float returnPace = 0.7f;
constexpr float leastWalkingPace = 0.5f;
constexpr float foresightSeconds = 0.45f;
// A root that moves further in one frame was put there.
constexpr float longestStride = 2;

Vec3 AtMost(Vec3 vector, float length) { return MoveTowards({}, vector, length); }

}  // namespace

void PersonalSpace::OnStart() {
  root = Object().Parent()->Position();
  justPlaced = true;
}

void PersonalSpace::OnLateUpdate() {
  const float seconds = time::Delta();
  if (seconds <= 0) return;
  const Vec3 before = std::exchange(root, Object().Parent()->Position());
  // Whoever was put down among others, or at the player's feet, is not seen to step aside: it stands clear at once.
  const bool placed = std::exchange(justPlaced, false) || glm::distance(root, before) >= longestStride;
  velocity = placed ? Vec3() : (root - before) * onTheLevel / seconds;

  const Vec3 start = offset;
  offset = MoveTowards(offset, {}, returnPace * seconds);
  for (const PersonalSpace* other : All()) {
    if (other == this) continue;
    const SceneObject& figure = other->Object();
    offset += StepAwayFrom(figure.Position(), other->velocity, elbowRoom);
    if (other->loadAhead > 0) {
      offset += StepAwayFrom(figure.ToWorld(axis::forward * other->loadAhead), other->velocity, elbowRoom);
    }
  }
  if (const auto viewer = Camera::Main()) offset += StepAwayFrom(viewer->Object().Position(), {}, viewerRoom);
  offset = AtMost(placed ? offset : MoveTowards(start, offset, asidePace * seconds), farthestAside);
  StayOnWalkableGround();

  if (offset != Vec3(0) || start != Vec3(0)) Object().SetPosition(root + offset);
  // The last of them to step sees everybody where the frame left them.
  if (this == All().back()) PartTheCrowd();
}

// Each of two who stand too near goes half the way apart, and then back onto the ground if that took it off; one who
// has a wall at its back so leaves the whole way to the other over the rounds. Nobody is left in the player's face
// either.
void PersonalSpace::PartTheCrowd() {
  const auto people = All();
  const auto viewer = Camera::Main();
  std::vector<bool> moved(people.size());
  for (int round = 0; round < partingRounds; ++round) {
    std::vector<bool> movedNow(people.size());
    for (size_t i = 0; viewer && i < people.size(); ++i) {
      const Vec3 fromEyes = (people[i]->Figure() - viewer->Object().Position()) * onTheLevel;
      if (const float room = glm::length(fromEyes); room < viewerRoom && room > 0) {
        people[i]->offset += fromEyes * (viewerRoom / room - 1);
        movedNow[i] = true;
      }
    }
    for (size_t i = 0; i < people.size(); ++i) {
      for (size_t j = i + 1; j < people.size(); ++j) {
        const Vec3 apart = (people[i]->Figure() - people[j]->Figure()) * onTheLevel;
        const float distance = glm::length(apart);
        if (distance >= leastRoom) continue;
        const Vec3 away = distance > 0 ? apart / distance : people[i]->Object().Right();
        people[i]->offset += away * (leastRoom - distance) / 2.0f;
        people[j]->offset -= away * (leastRoom - distance) / 2.0f;
        movedNow[i] = movedNow[j] = true;
      }
    }
    if (std::ranges::none_of(movedNow, std::identity())) break;
    for (size_t i = 0; i < people.size(); ++i) {
      if (movedNow[i]) people[i]->StayOnWalkableGround();
      moved[i] = moved[i] || movedNow[i];
    }
  }
  for (size_t i = 0; i < people.size(); ++i) {
    if (moved[i]) people[i]->Object().SetPosition(people[i]->Figure());
  }
}

Vec3 PersonalSpace::StepAwayFrom(Vec3 place, Vec3 otherVelocity, float room) const {
  Vec3 apart = (root + offset - place) * onTheLevel;
  Vec3 ownSide = Object().Right();

  // One who walks sees the meeting coming, and keeps to the side on which the two would pass.
  const Vec3 closing = velocity - otherVelocity;
  if (const float pace = glm::length(closing); std::min(pace, glm::length(velocity)) > leastWalkingPace) {
    const Vec3 course = closing / pace;
    const float ahead = -glm::dot(apart, course);
    if (ahead > 0 && ahead < room + pace * foresightSeconds) apart += course * ahead;
    ownSide = glm::cross(axis::up, course);
  }

  const float distance = glm::length(apart);
  if (distance >= room) return {};
  const Vec3 away = Normalized(apart);
  return (away == Vec3(0) ? ownSide : away) * (room - distance);
}

void PersonalSpace::StayOnWalkableGround() {
  if (offset == Vec3(0) || !Object().Parent()->GetComponent<NavAgent>()) return;
  if (const std::optional<Vec3> ground = navigation::NearestPoint(root + offset)) {
    // The root itself cuts corners a little, and that is not to be made up for.
    offset += AtMost((*ground - root - offset) * onTheLevel, glm::length(offset));
  }
}
