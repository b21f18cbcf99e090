#include "shopfloor/racks/FloorSpot.h"

#include <array>
#include <numbers>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RayCheck.h"

using namespace engine;

namespace {

// A rack that rests against a wall or a neighbour touches it, and still lies free.
constexpr float slack = 0.02f;
// Narrower than this, a gap between two racks is closed: a hand's width, where nobody would try to go.
constexpr float closedGap = 0.1f;
// Laid against a neighbour, it stays this far off: a hair's breadth, so that neither pushes the other.
constexpr float touching = 0.03f;
// The mesh is made of cells this wide, so a gap may be that much narrower than two agents' radii and still be open.
constexpr float meshCell = 0.1f;
// How wide a customer is.
constexpr float bodyWidth = 0.5f;
// Loose racks lie on a coarser grid than the placing one: the search stays short even in a full shop.
constexpr float searchStep = 0.2f;

// The aisle before a placed rack's front, as wide as the rack, where people stand at it and walk past.
Volume AisleBefore(const RackItem& rack, float depth) {
  const Volume solid = rack.BodyVolume();
  const Vec3 front = -rack.Object().Forward();
  const Vec3 along = glm::abs(glm::conjugate(solid.rotation) * front);
  const int axis = along.x > along.z ? (along.x > along.y ? 0 : 1) : (along.z > along.y ? 2 : 1);
  Vec3 halfSize = solid.halfSize;
  const float reach = std::exchange(halfSize[axis], depth / 2);
  return {Volume::Form::Box, solid.center + front * (reach + depth / 2), solid.rotation, halfSize};
}

// How far apart two bodies are on the level, and whether side by side, or only corner to corner; 0 when they overlap.
struct LevelGap {
  LevelGap(const Bounds& one, const Bounds& other) {
    const Vec3 apart = glm::max(glm::max(other.min - one.max, one.min - other.max), Vec3(0));
    width = glm::length(apart * onTheLevel);
    besideEachOther = apart.x == 0 || apart.z == 0;
  }
  float width;
  bool besideEachOther;
};

Bounds Grown(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }

const LayerMask& FloorLayer() {
  static const LayerMask floor = LayerMask::Of({"CanSetArea"});
  return floor;
}

}  // namespace

FloorSpot::FloorSpot(const RackItem& rack, const std::vector<Handle<RackItem>>& others)
    : rackObject(rack.Object()),
      aisle(bodyWidth + 2 * navigation::Settings().radius),
      closedToWalks(2 * navigation::Settings().radius - meshCell) {
  const Volume world = rack.BodyVolume();
  const Quat inverse = glm::conjugate(rackObject->Rotation());
  body = {world.form, inverse * (world.center - rackObject->Position()), inverse * world.rotation,
          glm::max(world.halfSize - slack, Vec3(0))};
  for (const auto& other : others) {
    if (!other || other.Get() == &rack) continue;
    taken.push_back(other->BodyVolume());
    neighbours.push_back(other->BodyVolume().GetBounds());
    if (other->CurrentState() == BaseMovableItem::MovableItemState::置立) taken.push_back(AisleBefore(*other, aisle));
  }
  // The shop and the street in front of it lie well within a hundred metres of the racks' parent.
  const Volume grounds{Volume::Form::Box, rackObject->Parent()->Position(), Quat(), Vec3(100)};
  for (const auto& floor : physics::OverlapAll(grounds, FloorLayer())) {
    floorReach = floorReach ? floorReach->Including(floor->WorldBounds()) : floor->WorldBounds();
  }
  if (const auto boxes = BoxManager::Instance()) {
    for (const auto& box : boxes->Boxes()) {
      if (box && !box->HasBeTake() && !box->IsDiscarded()) taken.push_back(box->BodyVolume());
    }
  }
}

Volume FloorSpot::BodyAt(Vec3 position, float yaw) const {
  const Quat turn = FromEuler({0, yaw, 0});
  return {body.form, position + turn * body.center, turn * body.rotation, body.halfSize};
}

bool FloorSpot::IsFree(Vec3 position, float yaw) const { return IsFree(position, yaw, Gaps::Touching); }

bool FloorSpot::IsFree(Vec3 position, float yaw, Gaps gaps) const {
  const Volume placed = BodyAt(position, yaw);
  return LeavesNoSlot(placed, gaps) && IsOverFloor(placed) && IsClear(placed);
}

// The floor is flat and in one piece, so the corners and the middle tell. Most spots that a search looks at are off it
// altogether, and its bounds tell that sooner.
bool FloorSpot::IsOverFloor(const Volume& placed) const {
  const Bounds bounds = placed.GetBounds();
  if (!floorReach || bounds.min.x < floorReach->min.x || bounds.min.z < floorReach->min.z ||
      bounds.max.x > floorReach->max.x || bounds.max.z > floorReach->max.z) {
    return false;
  }
  const Vec3 reach = placed.halfSize * Vec3(1, 0, 1);
  const Vec3 below = placed.center - placed.rotation * Vec3(0, placed.halfSize.y, 0);
  for (const Vec3& corner : {Vec3(0), reach, reach * Vec3(-1, 0, 1), reach * Vec3(1, 0, -1), -reach}) {
    const Vec3 point = below + placed.rotation * corner;
    if (!physics::Raycast({point + axis::up * RayCheck::rayHeight, -axis::up}, 2 * RayCheck::rayHeight, FloorLayer()))
      return false;
  }
  return true;
}

bool FloorSpot::IsClear(const Volume& placed) const {
  static const LayerMask forbidden = LayerMask::Of({"NoSetArea"});
  const Bounds bounds = placed.GetBounds();
  const bool inAny = std::ranges::any_of(taken, [&](const Volume& other) {
    const Bounds near = other.GetBounds();
    const bool apart = glm::any(glm::lessThan(bounds.max, near.min)) || glm::any(glm::lessThan(near.max, bounds.min));
    return !apart && physics::Overlap(placed, other);
  });
  if (inAny) return false;
  return std::ranges::all_of(physics::OverlapAll(placed, forbidden), [&](const auto& collider) {
    return collider->Object().IsWithin(*rackObject);  // Its own check box is no obstacle.
  });
}

bool FloorSpot::LeavesNoSlot(const Volume& placed, Gaps gaps) const {
  if (gaps == Gaps::Any) return true;
  const Bounds bounds = Grown(placed.GetBounds(), slack);
  return std::ranges::none_of(neighbours, [&](const Bounds& other) {
    const LevelGap gap(bounds, other);
    const bool closed = gap.width <= (gaps == Gaps::Touching && gap.besideEachOther ? closedGap : closedToWalks);
    return !closed && gap.width < aisle;
  });
}

Vec3 FloorSpot::Closed(Vec3 position, float yaw) const {
  for (const int axis : {0, 2}) {
    const int across = 2 - axis;
    const Bounds bounds = Grown(BodyAt(position, yaw).GetBounds(), slack);
    float slide = 0;
    for (const Bounds& other : neighbours) {
      if (other.max[across] <= bounds.min[across] || bounds.max[across] <= other.min[across]) continue;  // Not beside.
      const float ahead = other.min[axis] - bounds.max[axis];
      const float behind = bounds.min[axis] - other.max[axis];
      const float gap = std::max(ahead, behind);
      if (gap <= closedGap || gap >= aisle || (slide != 0 && gap - touching >= std::abs(slide))) continue;
      slide = (ahead > behind ? 1.0f : -1.0f) * (gap - touching);
    }
    position[axis] += slide;
  }
  return position;
}

// One search for all three kinds of gaps: whether a spot lies on free floor is the same for each, and it is most of
// the cost.
std::optional<Vec3> FloorSpot::NearestFree(Vec3 position, float yaw, float reach) const {
  if (IsFree(position, yaw, Gaps::Touching)) return position;
  struct Found {
    std::optional<Vec3> spot;
    float distance;
  };
  constexpr std::array allGaps{Gaps::Touching, Gaps::ClosedToWalks, Gaps::Any};
  std::array<Found, allGaps.size()> best;
  best.fill({std::nullopt, reach});
  const auto consider = [&](Vec3 spot) {
    const float distance = glm::length((spot - position) * onTheLevel);
    const Volume placed = BodyAt(spot, yaw);
    for (size_t kind = 0; kind < allGaps.size(); ++kind) {
      Found& found = best[kind];
      if (distance > found.distance || (found.spot && distance >= found.distance)) continue;
      if (!LeavesNoSlot(placed, allGaps[kind])) continue;
      // A looser kind of gaps is wanted only while a stricter one has found nothing, so it need not hear of this.
      if (IsOverFloor(placed) && IsClear(placed)) found = {spot, distance};
      return;
    }
  };
  consider(position);
  consider(Closed(position, yaw));
  // Ring by ring outwards; a ring's corners are farther than the next ring's sides, and a spot may slide up to an
  // aisle's width either way onto a neighbour, so the search goes on until no ring can hold a spot that leaves its
  // neighbours touching or an aisle away nearer than the one found.
  const float farthestSlide = aisle * std::numbers::sqrt2_v<float>;
  const int rings = static_cast<int>((reach + farthestSlide) / searchStep);
  for (int ring = 1; ring <= rings && static_cast<float>(ring) * searchStep <= best[0].distance + farthestSlide;
       ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (int j = -ring; j <= ring; ++j) {
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        consider(
            Closed(position + Vec3(static_cast<float>(i) * searchStep, 0, static_cast<float>(j) * searchStep), yaw));
      }
    }
  }
  const auto first = std::ranges::find_if(best, [](const Found& found) { return found.spot.has_value(); });
  return first == best.end() ? std::nullopt : first->spot;
}
