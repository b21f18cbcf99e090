#pragma once

#include "engine/scene/Component.h"

// Switches the town's fixed objects on, and swaps the prize wheel's stand with the tree that stands in its place.
class CityManager : public engine::Component {
 public:
  static inline engine::Handle<CityManager> instance;

  void Describe(engine::Fields& fields) override;

  bool PrizeWheelEnable() const { return prizeWheel->IsActiveInHierarchy(); }
  void SetPrizeWheelEnable(bool on) const;

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Handle<engine::SceneObject> superMarket, trashCanPos, prizeWheel, treeOnPrizeWheelPos;
};
