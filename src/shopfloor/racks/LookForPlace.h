#pragma once

#include "engine/scene/Component.h"

// On the player: keeps the carried fixture on the floor where the player looks, within reach and on a grid.
class LookForPlace : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("headTf", headTf); }

  engine::Handle<engine::SceneObject> onHoldItem;

 private:
  // After the head has turned, so that the fixture does not trail the view.
  void OnLateUpdate() override;

  engine::Handle<engine::SceneObject> headTf;
};
