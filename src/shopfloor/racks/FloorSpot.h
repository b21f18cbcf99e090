#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

class RackItem;

// Where a loose rack may lie: its body wholly over the shop's floor, and clear of the walls, of what is kept free of
// racks (the doorway, the counter and its queue), of the boxes on the floor, of the other racks and of the aisle in
// front of a placed one, where people stand. Anywhere else it would stay behind a wall, hide a box, or the physics
// would throw it and its neighbours about.
//
// It lies as a person would lay racks side by side: against a neighbour, or an aisle away from it, wide enough for a
// customer to walk down. A slot between the two would be a way on the navigation mesh that no body can take; so would
// a gap between two corners that the mesh lets a walk through.
class FloorSpot {
 public:
  // Keeps clear of `others` as they stand now; the rack itself may be among them.
  FloorSpot(const RackItem& rack, const std::vector<engine::Handle<RackItem>>& others);

  // With the rack's object at that world position, turned by that yaw.
  bool IsFree(engine::Vec3 position, float yaw) const;
  // The free spot nearest to `position` on the level, at its height, no farther than `reach`. In a shop too full for
  // that, the nearest that leaves only gaps too narrow for a walk; and in one too full even for that, the nearest
  // that keeps out of everything.
  std::optional<engine::Vec3> NearestFree(engine::Vec3 position, float yaw, float reach) const;

 private:
  // What it may leave between itself and a neighbour, other than an aisle; the first that the shop has room for.
  enum class Gaps {
    Touching,       // Nothing, or from corner to corner no way for a walk.
    ClosedToWalks,  // No way for a walk.
    Any,            // In a shop too full for either: anything but a rack inside another.
  };

  bool IsFree(engine::Vec3 position, float yaw, Gaps gaps) const;
  engine::Volume BodyAt(engine::Vec3 position, float yaw) const;
  bool IsOverFloor(const engine::Volume& body) const;
  bool IsClear(const engine::Volume& body) const;
  bool LeavesNoSlot(const engine::Volume& body, Gaps gaps) const;
  // Slid along each axis onto the neighbour that it lies nearer to than an aisle.
  engine::Vec3 Closed(engine::Vec3 position, float yaw) const;

  engine::Handle<const engine::SceneObject> rackObject;
  engine::Volume body;  // Its centre and turn relative to the rack's object.
  float aisle;
  // Narrower than this, the navigation mesh has no way through a gap.
  float closedToWalks;
  std::vector<engine::Volume> taken;
  std::vector<engine::Bounds> neighbours;    // The other racks' bodies, on the level.
  std::optional<engine::Bounds> floorReach;  // Around all of the floor.
};
