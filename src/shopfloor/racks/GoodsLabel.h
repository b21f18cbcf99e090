#pragma once

#include "shopfloor/items/BaseItem.h"

// A layer's price tag. A tap opens the price screen for its goods.
class GoodsLabel : public BaseItem {
 public:
  // With the goods' current price.
  void SetLabel(int goodsID, engine::Asset<engine::Sprite> logo);
  int GoodsID() const { return onShowGoodsID; }

  void OnHandleByPlayer(PBehaviour& player) override;
  void OnLongPressHandleByPlayer(PBehaviour& player) override { OnHandleByPlayer(player); }

 protected:
  void OnCreate() override;

 private:
  void OnUpdateProductPrice(int id, float price);
  void ShowPrice() const;

  int onShowGoodsID = -1;
};
