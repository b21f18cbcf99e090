#pragma once

#include "shopfloor/items/BaseItem.h"

class RackItem;

// What the player looks at and picks up on a rack that has never been placed. The rack's own outline and collider
// serve.
class RackGoods : public BaseItem {
 public:
  void RackGoodsInit(RackItem& rack);

  void OnLookMe(PBehaviour& player) override;
  void OnNotLookMe(PBehaviour& player) override;
  void OnHandleByPlayer(PBehaviour& player) override;
  void OnLongPressHandleByPlayer(PBehaviour& player) override { OnHandleByPlayer(player); }
  void OutLineInit(engine::Handle<engine::SceneObject> /*meshTransform*/) override {}

 private:
  engine::Handle<engine::Component> HandlingOwner() const override;

  engine::Handle<RackItem> myLord;
};
