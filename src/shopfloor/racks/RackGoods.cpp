/*
 * Passes looking and handling on to the rack held in myLord, so RackGoodsInit has to bind that
 * rack before the player can look at this item or take it.
 */
#include "shopfloor/racks/RackGoods.h"

#include "shopfloor/racks/RackItem.h"

void RackGoods::RackGoodsInit(RackItem& rack) {
  myLord = rack;
  myName = rack.RackName();
  myLogo = rack.RackLogo();
  myType = E_ItemType::货架;
}

void RackGoods::OnLookMe(PBehaviour& player) {
  myLord->LightUp();
  BaseItem::OnLookMe(player);
}

void RackGoods::OnNotLookMe(PBehaviour& player) {
  myLord->LightDown();
  BaseItem::OnNotLookMe(player);
}

void RackGoods::OnHandleByPlayer(PBehaviour& player) { myLord->BeTakenBy(player); }

engine::Handle<engine::Component> RackGoods::HandlingOwner() const { return myLord; }
