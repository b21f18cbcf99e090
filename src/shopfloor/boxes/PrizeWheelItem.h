#pragma once

#include "shopfloor/items/BaseItem.h"

// The prize wheel's stand outside the shop. A tap opens the screen that its template names.
class PrizeWheelItem : public BaseItem {
 protected:
  void OnCreate() override;
  void OnStart() override;
};
