#include "shopfloor/boxes/PrizeWheelItem.h"

ENGINE_COMPONENT(PrizeWheelItem);

void PrizeWheelItem::OnCreate() {
  myNameID = "item_prizeWheel";
  BaseItem::OnCreate();
}
