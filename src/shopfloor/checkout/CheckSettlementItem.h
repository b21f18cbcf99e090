#pragma once

#include "engine/scene/Component.h"

// The player's scanner. While it is enabled, a tap on a product that lies on the counter bills it, unless a screen
// element lies over the product and takes the tap.
class CheckSettlementItem final : public engine::Component {
 public:
  static constexpr float CheckSleepTime = 0.15f;

  void StartCheckCooldown();
  void ResetCanCheck() { canCheck = true; }

 private:
  void OnUpdate() override;
  void ScanAt(engine::Vec2 point);

  bool canCheck = true;
};
