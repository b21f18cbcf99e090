#include "npc/body/PersonalSpace.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"
#include "engine/scene/Settling.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonAnimation.h"
#include "shopfloor/building/ShopManager.h"

using namespace engine;

ENGINE_COMPONENT(PersonalSpace);

namespace {

constexpr float elbowRoom = 0.7f;  // Between the middles of two people.
// No step brings two middles nearer than this: a body is about 0.45 wide at the shoulders.
constexpr float shoulderRoom = 0.5f;
// Nearer than this, two can pass each other only side by side, arms and baskets first.
constexpr float leastRoom = 0.6f;
// From the player's eyes. Any nearer, and a passer-by fills the screen.
constexpr float viewerRoom = 1.2f;
constexpr float farthestAside = viewerRoom;
// Further than this from its root, the figure is held up, and its walk waits for it.
constexpr float leftBehindRoom = farthestAside + 0.3f;
constexpr float asidePace = 2.4f;
constexpr float returnPace = 0.7f;
// A walk of 2.5 a second and a step aside at once: no figure goes faster than a brisk step.
constexpr float figurePace = 5;
constexpr float leastWalkingPace = 0.5f;
constexpr float foresightSeconds = 0.45f;
// A figure further than this from the walkable ground has been put off it, and walks as it can.
constexpr float groundReach = 0.3f;
// A spot to put somebody on is one that a step from where the game wanted it reaches this nearly.
constexpr float reachedSpot = 0.01f;
// The root's way is marked every this far, and as far back as this many marks.
constexpr float trailSpacing = 0.1f;
constexpr size_t longestTrail = 64;
// Rings elbow room apart about the spot, each with as many places as stand elbow room apart round it: room for some
// ninety, as many as a save may bring back to one point of the pavement at once.
constexpr int rings = 5;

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
// Then it gives up and goes round as it can, and does not wait again for a while, lest two who wait on each other
// meet again at once.
constexpr float patienceSeconds = 3;
constexpr float impatientSeconds = 4;
// Two figures this much further apart than they may come hold each other up.
constexpr float heldUpLeeway = 0.1f;
// One who makes way for another backs off while that one stands nearer than this, and for this long at most.
constexpr float makingWayRoom = viewerRoom;
constexpr float yieldingSeconds = 8;
// A walk waits this long for a figure that others keep back, and then comes back for it.
constexpr float stuckSeconds = 3;

Vec3 AtMost(Vec3 vector, float length) { return MoveTowards({}, vector, length); }
float LevelDistance(Vec3 a, Vec3 b) { return glm::length((a - b) * onTheLevel); }

// The player's eyes, and how they move: whoever sees the player walk up to it steps aside in time. A jump further than
// this in one frame is a cut of the camera, not a walk.
constexpr float viewerCut = 1;
std::optional<Vec3> lastEyes;
Vec3 viewerVelocity;

void WatchViewer(float seconds) {
  const Handle<Camera> viewer = Camera::Main();
  const std::optional<Vec3> eyes = viewer ? std::optional(viewer->Object().Position()) : std::nullopt;
  const bool walked = eyes && lastEyes && LevelDistance(*eyes, *lastEyes) < viewerCut;
  viewerVelocity = walked ? (*eyes - *lastEyes) * onTheLevel / seconds : Vec3();
  lastEyes = eyes;
}

}  // namespace

void PersonalSpace::OnEnable() {
  Listed::OnEnable();
  [[maybe_unused]] static const bool settles = (settling::Add(&PersonalSpace::Settle), true);
  // Whatever happened to it while it was switched off, it was not seen to walk.
  if (placements > 0) Place();
}

void PersonalSpace::Place() {
  root = Object().Parent()->Position();
  figure = FreeSpotNear(root);
  velocity = {};
  offset = (figure - root) * onTheLevel;
  trail.clear();
  yieldingTo = {};
  ++placements;
  Object().SetPosition(figure);
}

bool PersonalSpace::IsLeftBehind() const { return placements > 0 && LevelDistance(figure, root) > leftBehindRoom; }

// Each in turn takes its step with the others where they stand by then, so that no two steps of one frame can
// together bring two people nearer than one of them would alone.
void PersonalSpace::Settle() {
  const float seconds = time::Delta();
  if (seconds <= 0) return;
  WatchViewer(seconds);
  const auto people = All();
  for (PersonalSpace* person : people) {
    if (person->placements > 0) person->FollowRoot(seconds);
  }
  for (PersonalSpace* person : people) {
    if (person->placements == 0) continue;
    person->WaitOrWalkOn(seconds);
    person->Step(seconds);
  }
}

void PersonalSpace::FollowRoot(float seconds) {
  keepsToGround = static_cast<bool>(Object().Parent()->GetComponent<NavAgent>());
  const Vec3 before = std::exchange(root, Object().Parent()->Position());
  velocity = AtMost((root - before) * onTheLevel / seconds, figurePace);
  if (trail.empty() || LevelDistance(trail.back(), root) >= trailSpacing) trail.push_back(root);
  if (trail.size() > longestTrail) trail.pop_front();
}

void PersonalSpace::Step(float seconds) {
  const Vec3 start = offset;
  const bool stands = !walks && glm::length(velocity) < leastWalkingPace;
  offset = MoveTowards(offset, {}, returnPace * seconds);
  for (const PersonalSpace* other : All()) {
    if (other == this || other->placements == 0) continue;
    offset += StepAwayFrom(root + offset, other->figure, other->velocity, elbowRoom);
    if (other->loadAhead > 0) {
      const Vec3 load = other->figure + other->Object().Forward() * onTheLevel * other->loadAhead;
      offset += StepAwayFrom(root + offset, load, other->velocity, elbowRoom);
    }
    // One who stands also steps out of the way that a walker's figure has yet to go after its root. Where it stands too
    // near a wall for anybody to pass, as a queue does along the counter, the walker's figure would be kept back at
    // the corner for good: its walk, which comes back for it there, finds the same way past it each time.
    if (stands && other->walks) {
      offset += StepAwayFrom(root + offset, other->WayTowards(root + offset), {}, elbowRoom);
    }
  }
  if (const auto viewer = Camera::Main()) {
    offset += StepAwayFrom(root + offset, viewer->Object().Position(), viewerVelocity, viewerRoom);
  }
  // One who makes way backs off, for as long as the other comes on.
  if (yieldingTo) offset += StepAwayFrom(root + offset, yieldingTo->figure, {}, makingWayRoom);
  offset = AtMost(MoveTowards(start, offset, asidePace * seconds), farthestAside);

  // Round a corner, the figure takes the way that its root took rather than walk into the wall between them, and
  // where the root cut the corner closer than the ground lets a step go, it takes that way all the same.
  const bool seesRoot = WalksStraightTo(root);
  if (seesRoot) trail.assign(1, root);
  const auto [wanted, overGround] = seesRoot ? std::pair(root + offset, true) : AlongTrail();
  figure = KeepingClear(figure + AtMost((wanted - figure) * onTheLevel, figurePace * seconds), overGround);
  figure.y = root.y;
  // One who makes way takes its walk back with it. A figure kept back by the ground, as where its walk cut round a
  // corner, cannot follow it there, and one kept back by others does not wait for ever. Then the walk comes back for
  // it, and finds its way again from where the figure stands.
  const bool behind = IsLeftBehind();
  leftBehindFor = behind ? leftBehindFor + seconds : 0;
  if (yieldingTo || (behind && (!heldUp || leftBehindFor >= stuckSeconds))) {
    Object().Parent()->SetPosition(figure);
    root = figure;
    trail.assign(1, root);
    leftBehindFor = 0;
  }
  offset = (figure - root) * onTheLevel;
  Object().SetPosition(figure);
}

Vec3 PersonalSpace::WayTowards(Vec3 place) const {
  const Vec3 way = (root - figure) * onTheLevel;
  const float squared = glm::dot(way, way);
  if (squared <= 0) return figure;
  return figure + way * std::clamp(glm::dot((place - figure) * onTheLevel, way) / squared, 0.0f, 1.0f);
}

std::pair<Vec3, bool> PersonalSpace::AlongTrail() {
  while (trail.size() > 1 && LevelDistance(trail.front(), figure) < trailSpacing / 2) trail.pop_front();
  for (auto mark = trail.rbegin(); mark != trail.rend(); ++mark) {
    if (!WalksStraightTo(*mark)) continue;
    const Vec3 towards = *mark;
    trail.erase(trail.begin(), mark.base() - 1);
    return {towards, true};
  }
  return {trail.empty() ? root : trail.front(), false};
}

bool PersonalSpace::WalksStraightTo(Vec3 place) const {
  if (!keepsToGround) return true;
  const std::optional<Vec3> step = navigation::StepOnGround(figure, place, groundReach);
  return !step || LevelDistance(figure + *step, place) <= reachedSpot;
}

Vec3 PersonalSpace::StepAwayFrom(Vec3 here, Vec3 place, Vec3 otherVelocity, float room) const {
  Vec3 apart = (here - place) * onTheLevel;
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

// Those who walk the navigation mesh keep to it. A passer-by walks its line in the street, on and off the mesh.
Vec3 PersonalSpace::OverGround(Vec3 to) const {
  if (!keepsToGround) return to;
  const std::optional<Vec3> step = navigation::StepOnGround(figure, to, groundReach);
  return step ? figure + *step : to;
}

// A step that would bring it too near somebody is cut down to the part that passes them by, and where even that does
// not keep clear, the figure stays where it is: it waits, and the others step away from it or round it. A passer-by
// does not step into the player's face either; those who walk the shop may have their business there, at the counter,
// and only step aside as they can.
Vec3 PersonalSpace::KeepingClear(Vec3 to, bool overGround) {
  const auto onGround = [&](Vec3 place) { return overGround ? OverGround(place) : place; };
  const Vec3 reached = onGround(to);
  heldUp = !StaysClear(reached);
  if (!heldUp) return reached;
  Vec3 passing = (to - figure) * onTheLevel;
  const auto passBy = [&](Vec3 place, float room) {
    if (LevelDistance(reached, place) >= room) return;
    const Vec3 towards = Normalized((place - figure) * onTheLevel);
    passing -= towards * std::max(glm::dot(passing, towards), 0.0f);
  };
  for (const PersonalSpace* other : All()) {
    if (other != this && other->placements > 0) passBy(other->figure, shoulderRoom);
  }
  if (const auto viewer = Viewer()) passBy(viewer->Object().Position(), viewerRoom);
  const Vec3 round = onGround(figure + passing);
  return StaysClear(round) ? round : figure;
}

// Nobody comes nearer than a body is wide, and whoever already stands nearer, as the game or the player may put them,
// only gets further away.
bool PersonalSpace::StaysClear(Vec3 place) const {
  const auto nearing = [&](Vec3 other, float room) {
    const float distance = LevelDistance(place, other);
    return distance < room && distance < LevelDistance(figure, other);
  };
  if (const auto viewer = Viewer(); viewer && nearing(viewer->Object().Position(), viewerRoom)) return false;
  return std::ranges::none_of(All(), [&](const PersonalSpace* other) {
    return other != this && other->placements > 0 && nearing(other->figure, shoulderRoom);
  });
}

Handle<Camera> PersonalSpace::Viewer() const { return keepsToGround ? nullptr : Camera::Main(); }

// The nearest of the spots on rings about `place` that stands clear of everybody and that one reaches from there.
// Failing that, the one with the most room, rather than on top of somebody.
Vec3 PersonalSpace::FreeSpotNear(Vec3 place) const {
  Vec3 roomiest = place;
  float mostRoom = -1;
  for (int ring = 0; ring <= rings; ++ring) {
    const int count = std::max(1, static_cast<int>(2 * std::numbers::pi_v<float> * static_cast<float>(ring)));
    for (int i = 0; i < count; ++i) {
      const Quat direction = FromEuler({0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0});
      const Vec3 spot = place + direction * axis::forward * (elbowRoom * static_cast<float>(ring));
      const std::optional<Vec3> step = navigation::StepOnGround(place, spot, groundReach);
      if (step && LevelDistance(place + *step, spot) > reachedSpot) continue;
      float room = std::numeric_limits<float>::infinity();
      for (const PersonalSpace* other : All()) {
        if (other != this && other->placements > 0) room = std::min(room, LevelDistance(spot, other->figure));
      }
      if (room >= elbowRoom) return spot;
      if (room > mostRoom) std::tie(roomiest, mostRoom) = std::tuple(spot, room);
    }
  }
  return roomiest;
}

void PersonalSpace::WaitOrWalkOn(float seconds) {
  const Handle<NavAgent> agent = Object().Parent()->GetComponent<NavAgent>();
  walks = false;
  if (!agent) return;
  const bool walking = agent->IsEnabled() && agent->Destination() && agent->Heading() != Vec3(0);
  walks = walking;
  const bool blocked = walking && IsBlocked(*agent);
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

  MakeWayOrNot(walking, seconds);
  const bool holds = waited > 0 || IsLeftBehind() || yieldingTo;
  if (agent->held == holds) return;
  agent->held = holds;
  // Whoever waits stands, rather than walking on the spot.
  const Handle<Npc_Behaviour> body = Object().Parent()->GetComponent<Npc_Behaviour>();
  if (body && (holds || walking)) {
    body->AniCtrl().SetInt(PersonAnimation::mainState, holds ? PersonAnimation::standing : PersonAnimation::walking);
  }
}

// Two who walk into each other where neither can pass are both held up. Then one of them, always the same one of the
// two, backs off until the other has gone by or away.
void PersonalSpace::MakeWayOrNot(bool walking, float seconds) {
  if (yieldingTo) {
    yieldedFor += seconds;
    const bool done = !yieldingTo->IsLeftBehind() && LevelDistance(yieldingTo->figure, figure) > makingWayRoom;
    if (done || yieldedFor >= yieldingSeconds) yieldingTo = {};
    return;
  }
  if (!walking || !IsLeftBehind()) return;
  for (PersonalSpace* other : All()) {
    if (other == this || other->placements == 0 || !other->IsLeftBehind() || other->yieldingTo) continue;
    const Vec3 apart = (other->figure - figure) * onTheLevel;
    if (glm::length(apart) > shoulderRoom + heldUpLeeway || glm::dot(apart, root - figure) <= 0) continue;
    if (other->Object().InstanceId() < Object().InstanceId()) {
      yieldingTo = *other;
      yieldedFor = 0;
      return;
    }
  }
}

bool PersonalSpace::IsBlocked(const NavAgent& agent) const {
  if (agent.RemainingDistance() < arrivingRoom) return false;
  if (ShopManager::instance && LevelDistance(root, ShopManager::instance->DoorPos()) < doorRoom) return false;
  const Vec3 course = agent.Heading();
  const Vec3 side = glm::cross(axis::up, course);
  for (const PersonalSpace* other : All()) {
    if (other == this || other->placements == 0 || !MayWaitFor(*other)) continue;
    const Vec3 apart = (other->figure - figure) * onTheLevel;
    const float ahead = glm::dot(apart, course);
    if (ahead <= 0 || ahead > waitingRoom || std::abs(glm::dot(apart, side)) >= leastRoom) continue;
    const Vec3 passing = side * leastRoom;
    if (!IsFree(other->figure + passing, *other) && !IsFree(other->figure - passing, *other)) return true;
  }
  return false;
}

// One who stands, or who has waited longer: whoever waited longest goes first, so that no two wait on each other.
bool PersonalSpace::MayWaitFor(const PersonalSpace& other) const {
  return glm::length(other.velocity) < leastWalkingPace && (other.waited == 0 || other.waited > waited);
}

bool PersonalSpace::IsFree(Vec3 place, const PersonalSpace& other) const {
  const std::optional<Vec3> ground = navigation::NearestPoint(place);
  if (!ground || LevelDistance(*ground, place) > groundLeeway) return false;
  return std::ranges::none_of(All(), [&](const PersonalSpace* third) {
    return third != this && third != &other && third->placements > 0 && LevelDistance(third->figure, place) < leastRoom;
  });
}
