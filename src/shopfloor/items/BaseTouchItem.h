#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/ui/input/PointerHandlers.h"
#include "shopfloor/items/BaseItem.h"

// The base of an item that can also be tapped directly, wherever the player is looking.
class BaseTouchItem : public BaseItem, public engine::PressHandler {
 protected:
  void OnCreate() override { Object().GetOrAddComponent<engine::BoxCollider>().SetTrigger(true); }
};
