#pragma once

#include "engine/scene/Component.h"

// Spins its object for ever.
class RotateOneself final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float angleSpeed = 0;  // Degrees a second; 0 stands for a slow turn.
  int anchor = 0;        // 0 adds to the yaw, and 1 to the roll.
};
