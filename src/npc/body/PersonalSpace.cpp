#include "npc/body/PersonalSpace.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonAnimation.h"
#include "shopfloor/building/ShopManager.h"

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

// A walker waits for one who stands nearer than this ahead of it, between their middles, when it cannot pass at
// either side.
constexpr float waitingRoom = leastRoom + 0.35f;
// It walks on all the same this near its end, a queue spot or a rack's layer, and this near the door, where a waiter
// would block the way in and out.
constexpr float arrivingRoom = leastRoom;
constexpr float doorRoom = 1.5f;
// A side further than this off the ground is no way past.
constexpr float groundLeeway = 0.15f;
// For this long the way must be clear before it walks on.
constexpr float clearSeconds = 0.3f;
// Then it gives up and leaves the rest to the parting, and does not wait again for a while, lest two who wait on each
// other meet again at once.
constexpr float patienceSeconds = 3;
constexpr float impatientSeconds = 4;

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
  WaitOrWalkOn(placed ? 0 : seconds);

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

void PersonalSpace::WaitOrWalkOn(float seconds) {
  const Handle<NavAgent> agent = Object().Parent()->GetComponent<NavAgent>();
  if (!agent) return;
  const bool walking = agent->IsEnabled() && agent->Destination() && agent->Heading() != Vec3(0);
  const bool blocked = walking && seconds > 0 && IsBlocked(*agent);
  patientAgainIn = std::max(patientAgainIn - seconds, 0.0f);
  if (waited > 0) {
    waited += seconds;
    clearFor = blocked ? 0 : clearFor + seconds;
    if (waited >= patienceSeconds) patientAgainIn = impatientSeconds;
    if (!walking || clearFor >= clearSeconds || waited >= patienceSeconds) waited = 0;
  } else if (blocked && patientAgainIn <= 0) {
    waited = seconds;
    clearFor = 0;
  }

  const bool waiting = waited > 0;
  if (agent->held == waiting) return;
  agent->held = waiting;
  // Whoever waits stands, rather than walking on the spot.
  const Handle<Npc_Behaviour> body = Object().Parent()->GetComponent<Npc_Behaviour>();
  if (body && (waiting || walking)) {
    body->AniCtrl().SetInt(PersonAnimation::mainState, waiting ? PersonAnimation::standing : PersonAnimation::walking);
  }
}

bool PersonalSpace::IsBlocked(const NavAgent& agent) const {
  if (agent.RemainingDistance() < arrivingRoom) return false;
  if (ShopManager::instance && glm::length((root - ShopManager::instance->DoorPos()) * onTheLevel) < doorRoom) {
    return false;
  }
  const Vec3 course = agent.Heading();
  const Vec3 side = glm::cross(axis::up, course);
  for (const PersonalSpace* other : All()) {
    if (other == this || !MayWaitFor(*other)) continue;
    const Vec3 apart = (other->Figure() - Figure()) * onTheLevel;
    const float ahead = glm::dot(apart, course);
    if (ahead <= 0 || ahead > waitingRoom || std::abs(glm::dot(apart, side)) >= leastRoom) continue;
    const Vec3 passing = side * leastRoom;
    if (!IsFree(other->Figure() + passing, *other) && !IsFree(other->Figure() - passing, *other)) return true;
  }
  return false;
}

// One who stands, or who has waited longer: whoever waited longest goes first, so that no two wait on each other.
bool PersonalSpace::MayWaitFor(const PersonalSpace& other) const {
  return glm::length(other.velocity) < leastWalkingPace && (other.waited == 0 || other.waited > waited);
}

bool PersonalSpace::IsFree(Vec3 place, const PersonalSpace& other) const {
  const std::optional<Vec3> ground = navigation::NearestPoint(place);
  if (!ground || glm::length((*ground - place) * onTheLevel) > groundLeeway) return false;
  return std::ranges::none_of(All(), [&](const PersonalSpace* third) {
    return third != this && third != &other && glm::length((third->Figure() - place) * onTheLevel) < leastRoom;
  });
}

void PersonalSpace::StayOnWalkableGround() {
  if (offset == Vec3(0) || !Object().Parent()->GetComponent<NavAgent>()) return;
  if (const std::optional<Vec3> ground = navigation::NearestPoint(root + offset)) {
    // The root itself cuts corners a little, and that is not to be made up for.
    offset += AtMost((*ground - root - offset) * onTheLevel, glm::length(offset));
  }
}
