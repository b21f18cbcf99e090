#include "npc/body/PersonalSpace.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"

using namespace engine;

ENGINE_COMPONENT(PersonalSpace);

namespace {

constexpr float elbowRoom = 0.7f;  // Between the middles of two people.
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
