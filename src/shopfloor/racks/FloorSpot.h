#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

class RackItem;

// Where a loose rack may lie: its body wholly over the shop's floor, and clear of the walls, of what is kept free of
// racks (the doorway, the counter and its queue), of the other loose racks, and of the placed racks together with the
// room in front of them where people stand. Anywhere else it would stay behind a wall, or the physics would throw it
// and its neighbours about.
class FloorSpot {
 public:
  // Keeps clear of `others` as they stand now; the rack itself may be among them.
  FloorSpot(const RackItem& rack, const std::vector<engine::Handle<RackItem>>& others);

  // With the rack's object at that world position, turned by that yaw.
  bool IsFree(engine::Vec3 position, float yaw) const;
  // The free spot nearest to `position` on the level, at its height, no farther than `reach`.
  std::optional<engine::Vec3> NearestFree(engine::Vec3 position, float yaw, float reach) const;

 private:
  engine::Volume BodyAt(engine::Vec3 position, float yaw) const;
  bool IsOverFloor(const engine::Volume& body) const;
  bool IsClear(const engine::Volume& body) const;

  engine::Handle<const engine::SceneObject> rackObject;
  engine::Volume body;  // Its centre and turn relative to the rack's object.
  std::vector<engine::Volume> taken;
};
