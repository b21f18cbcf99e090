#pragma once

#include "shopfloor/items/BaseItem.h"

// A nameless switch in the shop that turns the debug log on and off. It is there only with the debug console.
class DebugSwitchItem : public BaseItem {
 public:
  void OnHandleByPlayer(PBehaviour& player) override;
  void OutLineInit(engine::Handle<engine::SceneObject> /*meshObject*/) override {}

 protected:
  void OnCreate() override;
};
