#include "shopfloor/racks/FloorSpot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RayCheck.h"

using namespace engine;

namespace {

// A rack that rests against a wall or a neighbour touches it, and still lies free.
constexpr float slack = 0.02f;
// Loose racks lie on a coarser grid than the placing one: the search stays short even in a full shop.
constexpr float searchStep = 0.2f;

}  // namespace

FloorSpot::FloorSpot(const RackItem& rack, const std::vector<Handle<RackItem>>& others) : rackObject(rack.Object()) {
  const Volume world = rack.BodyVolume();
  const Quat inverse = glm::conjugate(rackObject->Rotation());
  body = {world.form, inverse * (world.center - rackObject->Position()), inverse * world.rotation,
          glm::max(world.halfSize - slack, Vec3(0))};
  for (const auto& other : others) {
    if (!other || other.Get() == &rack) continue;
    const bool placed = other->CurrentState() == BaseMovableItem::MovableItemState::置立;
    taken.push_back(placed ? other->CheckVolume() : other->BodyVolume());
  }
}

Volume FloorSpot::BodyAt(Vec3 position, float yaw) const {
  const Quat turn = FromEuler({0, yaw, 0});
  return {body.form, position + turn * body.center, turn * body.rotation, body.halfSize};
}

bool FloorSpot::IsFree(Vec3 position, float yaw) const {
  const Volume placed = BodyAt(position, yaw);
  return IsOverFloor(placed) && IsClear(placed);
}

// The floor is flat and in one piece, so the corners and the middle tell.
bool FloorSpot::IsOverFloor(const Volume& placed) const {
  static const LayerMask floor = LayerMask::Of({"CanSetArea"});
  const Vec3 reach = placed.halfSize * Vec3(1, 0, 1);
  const Vec3 below = placed.center - placed.rotation * Vec3(0, placed.halfSize.y, 0);
  for (const Vec3& corner : {Vec3(0), reach, reach * Vec3(-1, 0, 1), reach * Vec3(1, 0, -1), -reach}) {
    const Vec3 point = below + placed.rotation * corner;
    if (!physics::Raycast({point + axis::up * RayCheck::rayHeight, -axis::up}, 2 * RayCheck::rayHeight, floor))
      return false;
  }
  return true;
}

bool FloorSpot::IsClear(const Volume& placed) const {
  static const LayerMask forbidden = LayerMask::Of({"NoSetArea"});
  for (const auto& collider : physics::OverlapAll(placed, forbidden)) {
    if (!collider->Object().IsWithin(*rackObject)) return false;  // Its own check box is no obstacle.
  }
  const Bounds bounds = placed.GetBounds();
  return std::ranges::none_of(taken, [&](const Volume& other) {
    const Bounds near = other.GetBounds();
    const bool apart = glm::any(glm::lessThan(bounds.max, near.min)) || glm::any(glm::lessThan(near.max, bounds.min));
    return !apart && physics::Overlap(placed, other);
  });
}

std::optional<Vec3> FloorSpot::NearestFree(Vec3 position, float yaw, float reach) const {
  if (IsFree(position, yaw)) return position;
  // Ring by ring outwards; a ring's corners are farther than the next ring's sides, so the search goes on until no
  // ring can hold anything nearer than what was found.
  std::optional<Vec3> best;
  float bestDistance = reach;
  const int rings = static_cast<int>(reach / searchStep);
  for (int ring = 1; ring <= rings && static_cast<float>(ring) * searchStep <= bestDistance; ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (int j = -ring; j <= ring; ++j) {
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const Vec3 offset(static_cast<float>(i) * searchStep, 0, static_cast<float>(j) * searchStep);
        const float distance = glm::length(offset);
        if (distance > bestDistance || (best && distance == bestDistance)) continue;
        if (IsFree(position + offset, yaw)) {
          best = position + offset;
          bestDistance = distance;
        }
      }
    }
  }
  return best;
}
