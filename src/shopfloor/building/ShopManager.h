#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The shop as a building: its door, its lamps, and the row of separating walls that the floor-space permits remove.
class ShopManager : public engine::Component {
 public:
  // From its first frame on.
  static inline engine::Handle<ShopManager> instance;
  // What the sign says.
  static inline bool isOpen = false;

  void Describe(engine::Fields& fields) override;

  engine::Vec3 DoorPos();
  // A random spot on the ground near the door.
  engine::Vec3 DoorPosRandomRange();
  static void StorageDestroy();

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShopWallInit();
  void OnShopSpaceLevelUp(int level, const std::string& type);
  void LightsSwitch(bool on) const;
  void CheckTemporaryHireWorker();

  engine::Handle<engine::SceneObject> doorTransform;
  std::vector<engine::Handle<engine::SceneObject>> lights;
  int wallCount = 10;
  engine::Handle<engine::SceneObject> wallPrefab;  // The first wall; the others are copies of it.
  std::vector<engine::Handle<engine::SceneObject>> walls;
};
