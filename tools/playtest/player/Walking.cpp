#include "playtest/player/Walking.h"

#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/widgets/Joystick.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/player/PMoveAndView.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr Vec3 level{1, 0, 1};
constexpr float arrivalRadius = 0.05f;
constexpr float nearEnough = 0.5f;  // When something is in the way of the last step.
constexpr float stuckSeconds = 0.5f;
constexpr int mostDodges = 8;
constexpr float farthestUse = 3.2f;

Vec3 Feet() { return Player().Object().Position(); }

float LevelDistance(Vec3 a, Vec3 b) { return glm::length((a - b) * level); }

// The corners that are still ahead, the last being the goal. Where there is no mesh, the way is straight.
std::vector<Vec3> WayTo(Vec3 goal) {
  std::vector<Vec3> corners = navigation::FindPath(Feet(), goal);
  if (corners.empty()) return {goal};
  if (corners.size() > 1) corners.erase(corners.begin());
  while (corners.size() > 1 && LevelDistance(corners[0], Feet()) < arrivalRadius) corners.erase(corners.begin());
  return corners;
}

float LengthOf(const std::vector<Vec3>& way) {
  float length = 0;
  for (Vec3 from = Feet(); const Vec3& corner : way) length += LevelDistance(std::exchange(from, corner), corner);
  return length;
}

// A thumb on the joystick.
class Stick {
 public:
  // One frame towards the point, and not past it.
  void StepTowards(Vec3 point) {
    const SceneObject& head = Legs().Head();
    const Vec3 stride = (point - Feet()) * level / (Legs().speedMovements * time::Delta());
    const Vec3 ahead = head.Forward() * level;
    const Vec2 tilt(glm::dot(stride, head.Right()), glm::dot(stride, ahead) / glm::dot(ahead, ahead));
    thumb.MoveTo(joystick.PointOf(tilt / std::max(1.0f, glm::length(tilt))));
  }

  // Round what the paths do not know of, such as boxes and people: to either side in turn, and ever farther.
  void Dodge(Vec3 blockedCorner, int attempt) {
    const Vec3 ahead = Normalized((blockedCorner - Feet()) * level);
    const Vec3 side = glm::cross(axis::up, ahead) * (attempt % 2 == 0 ? 1.0f : -1.0f);
    const Vec3 aside = Feet() + side * (0.6f + 0.3f * static_cast<float>(attempt)) - ahead * 0.2f;
    for (const Vec3& point : {aside, aside + ahead * 1.2f}) {
      for (int frame = FramesIn(0.4f); frame > 0; --frame) StepTowards(point);
    }
  }

 private:
  const Joystick& joystick = *ObjectOf(Control::Joystick).GetComponent<Joystick>();
  Finger thumb{joystick.PointOf({})};
};

// Nothing when the controls were taken away before it was decided.
std::optional<bool> WalkWhileFree(Vec3 goal) {
  Stick stick;
  float shortest = std::numeric_limits<float>::max();
  double lastProgress = time::Now();
  for (int dodges = 0; HasControls();) {
    const std::vector<Vec3> way = WayTo(goal);
    const float left = LengthOf(way);
    if (left < arrivalRadius) return true;
    if (left < shortest - arrivalRadius) {
      shortest = left;
      lastProgress = time::Now();
    } else if (time::Now() - lastProgress > stuckSeconds) {
      if (left < nearEnough || dodges == mostDodges) return left < nearEnough;
      stick.Dodge(way.front(), dodges++);
      shortest = std::numeric_limits<float>::max();
      continue;
    }
    stick.StepTowards(way.front());
  }
  return std::nullopt;
}

// The gaze passes through walls and racks, but a player would walk round them.
bool IsInPlainView(const Component& item, Vec3 eye, Vec3 point) {
  const auto hits = physics::RaycastAll({eye, Normalized(point - eye)}, glm::distance(eye, point));
  const auto first = std::ranges::find_if(hits, [&](const RayHit& hit) {
    const bool isSolid = !hit.collider->IsTrigger() && !hit.object->IsWithin(Player().Object());
    return isSolid || hit.object->IsWithin(item.Object());
  });
  return first == hits.end() || first->object->IsWithin(item.Object());
}

// The feet come to rest anywhere near a spot, and a view that only just passes an edge may not outlast so small a step.
bool IsSeenFromAllAround(const Component& item, Vec3 eye) {
  constexpr float nudge = 2 * arrivalRadius;
  for (const Vec3& side : {axis::right, -axis::right, axis::forward, -axis::forward}) {
    if (!AimPointOn(item, eye + side * nudge)) return false;
  }
  return true;
}

// The places from which the item can be had under the gaze, the best first.
std::vector<Vec3> SpotsFor(const Component& item, Where where) {
  constexpr float costOfHiddenView = 1000, costOfNarrowView = 100;
  const Vec3 place = item.Object().Position();
  std::vector<Vec3> candidates;
  if (where == Where::AnySpot) candidates.push_back(Feet());
  for (const float distance : {1.9f, 2.7f, 1.2f}) {
    for (int yaw = 0; yaw < 360; yaw += 45) {
      const Vec3 wanted =
          place + FromEuler({0, item.Object().Euler().y + static_cast<float>(yaw), 0}) * Vec3(0, 0, distance);
      candidates.push_back(WayTo(wanted * level).back());
    }
  }

  std::multimap<float, Vec3> byCost;
  for (const Vec3& spot : candidates) {
    if (LevelDistance(spot, place) > farthestUse) continue;
    if (where == Where::AnotherSpot && LevelDistance(spot, Feet()) < nearEnough) continue;
    const Vec3 eye = Legs().Head().Position() + (spot - Feet()) * level;
    const std::optional<Vec3> point = AimPointOn(item, eye);
    if (!point) continue;
    const float hidden = IsInPlainView(item, eye, *point) ? 0 : costOfHiddenView;
    const float narrow = IsSeenFromAllAround(item, eye) ? 0 : costOfNarrowView;
    byCost.emplace(LengthOf(WayTo(spot)) + hidden + narrow, spot);
  }
  std::vector<Vec3> spots;
  for (const auto& [cost, spot] : byCost) spots.push_back(spot);
  return spots;
}

// How near a point lies to a way, and how far along the way that nearest place is.
struct Along {
  float aside = std::numeric_limits<float>::max();
  float along = 0;
};

Along AlongTheWay(Vec3 point, const std::vector<Vec3>& way) {
  Along nearest;
  float walked = 0;
  for (size_t leg = 1; leg < way.size(); ++leg) {
    const Vec3& from = way[leg - 1];
    const Vec3 run = (way[leg] - from) * level;
    const float length = glm::length(run);
    const float onRun = length > 0 ? glm::dot((point - from) * level, run) / (length * length) : 0;
    const float share = std::clamp(onRun, 0.0f, 1.0f);
    if (const float aside = LevelDistance(point, from + run * share); aside < nearest.aside) {
      nearest = {aside, walked + share * length};
    }
    walked += length;
  }
  return nearest;
}

// The corners from a point to the goal, the point first.
std::vector<Vec3> WayBetween(Vec3 from, Vec3 goal) {
  std::vector<Vec3> way = navigation::FindPath(from, goal);
  if (way.empty()) way = {from, goal};
  return way;
}

// The loose racks that the player is carrying off, the outermost first: none of them can be in the way to another.
std::vector<Handle<RackItem>> racksBeingCleared;

// A loose rack lies where it fell, and the paths run through it as though it were not there. One is in the way when it
// stands before the item, or on the way there from where the trip began, or from where the player stands now. Of
// those, the player carries off the one that it comes to first on its way, and never one that it is already on its way
// to carry off: two racks side by side are each in the way of the other.
Handle<RackItem> LooseRackInTheWay(const Component& item, Vec3 tripStart) {
  constexpr float beforeTheItem = 2.5f, onTheWay = 1.3f;
  const Vec3 place = item.Object().Position() * level;
  const std::vector<Vec3> fromTripStart = WayBetween(tripStart, place), fromFeet = WayBetween(Feet(), place);
  Handle<RackItem> first;
  auto firstAlong = std::tuple(std::numeric_limits<float>::max(), 0.0f);
  for (const Handle<RackItem>& rack : RackManager::Instance()->RegisteredRacks()) {
    const bool isLoose = rack && rack->CurrentState() == BaseMovableItem::MovableItemState::未放置;
    const bool isBeingCleared = std::ranges::find(racksBeingCleared, rack) != racksBeingCleared.end();
    if (!isLoose || isBeingCleared || item.Object().IsWithin(rack->Object())) continue;
    const Vec3 middle = rack->Object().Position();
    const Along onFeetWay = AlongTheWay(middle, fromFeet);
    const bool inTheWay = LevelDistance(middle, place) <= beforeTheItem || onFeetWay.aside <= onTheWay ||
                          AlongTheWay(middle, fromTripStart).aside <= onTheWay;
    if (const auto along = std::tuple(onFeetWay.along, onFeetWay.aside); inTheWay && along < firstAlong) {
      first = rack;
      firstAlong = along;
    }
  }
  return first;
}

bool CarryOffWhatBarsTheWay(const Component& item, Vec3 tripStart) {
  // Loose racks lie in heaps, so the way to one may lead past another; but not round in circles.
  constexpr size_t deepestHeap = 2;
  if (!habits.clearsTheWay || racksBeingCleared.size() == deepestHeap || Player().HeldFixture()) return false;
  const Handle<RackItem> rack = LooseRackInTheWay(item, tripStart);
  if (!rack) return false;
  racksBeingCleared.push_back(rack);
  try {
    const Handle<MyBox> box = Player().CarriedBox();
    if (box) ThrowBox();
    CarryOutOfTheWay(rack);
    // One that fell where it cannot be got at is left for later, as any other box on the floor.
    if (box) TryPickUp(box);
  } catch (...) {
    racksBeingCleared.pop_back();
    throw;
  }
  racksBeingCleared.pop_back();
  Count(Retry::RackInTheWay, Cause::Rack);
  return true;
}

}  // namespace

bool ClearTheWayTo(const Component& item) { return CarryOffWhatBarsTheWay(item, Feet()); }

bool TryWalkTo(Vec3 point) {
  for (;;) {
    WaitForControls();
    if (const std::optional<bool> arrived = WalkWhileFree(point)) return *arrived;
  }
}

void WalkTo(Vec3 point) {
  const bool arrived = TryWalkTo(point);
  Expect(arrived, fmt::format("a way from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", Feet().x, Feet().z, point.x, point.z));
}

bool TryGoTo(Handle<Component> item, Where where) {
  constexpr int tries = 5;  // On the way it may be kicked aside, or someone may step in front of it.
  constexpr int mostRacksCleared = 3;
  size_t spotsTried = 0;
  const Vec3 tripStart = Feet();
  Witness witness(item, Witness::Looks::AlsoAtTheWay);
  for (int attempt = 0, racksCleared = 0; attempt < tries; ++attempt) {
    WaitForControls();
    if (!item) return false;
    const std::vector<Vec3> spots = SpotsFor(*item, where);
    if (!spots.empty()) {
      if (spotsTried++ > 0) witness.Retried(Retry::Spot, "a walk to see " + item->Object().Path());
      const Vec3& spot = spots[(spotsTried - 1) % spots.size()];
      if (spot != Feet()) TryWalkTo(spot);
      if (item && LevelDistance(Feet(), item->Object().Position()) <= farthestUse && TryGazeAt(item)) return true;
    }
    // Where no spot will do, a person carries off what the paths do not know of; such a trip is not a try.
    if (item && racksCleared < mostRacksCleared && CarryOffWhatBarsTheWay(*item, tripStart)) {
      ++racksCleared;
      --attempt;
      continue;
    }
    if (spots.empty()) Wait(stuckSeconds);
  }
  return false;
}

void GoTo(Handle<Component> item, Where where) {
  const std::string path = item->Object().Path();
  Expect(TryGoTo(item, where), "a spot from which to gaze at " + path);
}

void Use(Handle<Component> item) {
  GoTo(item);
  Tap(Control::Function);
}

void UseUntil(Handle<Component> item, std::string_view what, const std::function<bool()>& done, float seconds) {
  Witness witness(item);
  for (int tries = 0; !done(); ++tries) {
    Expect(tries < 4, what);
    if (tries > 0) witness.Retried(Retry::Step, fmt::format("the tap on {} for {}", item->Object().Name(), what));
    Use(item);
    WaitFor(done, seconds);
  }
}

}  // namespace playtest
