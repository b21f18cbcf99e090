#pragma once

#include "engine/scene/BoundCalls.h"

// Stands beside a person's animator and passes the events of its clips on to whatever the template binds to them.
class NpcAnimationEvents : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void PickItemInHand() { onPickItem(Object()); }
  void DropItemInBag() { onDropItem(Object()); }
  void IdleAnimSwitch() { onIdleSwitch(Object()); }
  void WaitingAnimSwitch(int animCount) { onWaitingAnimSwitch(Object(), std::to_string(animCount)); }
  void WalkAnimSwitch(int animCount) { onWalkAnimSwitch(Object(), std::to_string(animCount)); }
  void EnableCustomerSmartPhoneProp(int enable) { onSmartPhoneStateChange(Object(), std::to_string(enable)); }

 private:
  engine::BoundCalls onPickItem;
  engine::BoundCalls onDropItem;
  engine::BoundCalls onIdleSwitch;
  engine::BoundCalls onWaitingAnimSwitch;
  engine::BoundCalls onWalkAnimSwitch;
  engine::BoundCalls onSmartPhoneStateChange;
};
