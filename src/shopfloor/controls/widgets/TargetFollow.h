#pragma once

#include "engine/scene/Component.h"

// Trails another object, at the offset that it had from it at the start.
class TargetFollow final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;

  engine::Handle<engine::SceneObject> target;
  float smoothing = 5;  // The share of the gap that it closes, for each second.
  engine::Vec3 offset;
};
