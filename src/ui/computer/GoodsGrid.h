#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class GoodsCart;

// One item of the goods page: the player picks a number of cases and puts them into the cart.
class GoodsGrid : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(int ID, engine::Asset<engine::Sprite> logo, E_GoodsType goodsType, float value, int oneUnitCount);

  int GoodsID() const { return goodsID; }
  E_GoodsType WhatType() const { return whatType; }
  // The permits that the player owns allow it.
  bool IsOnSale() const;
  engine::Handle<engine::RectTransform> AddToCartButton() const;

  void AddBuyCount() { SetBuyCount(buyCount + 1); }
  void SubBuyCount() { SetBuyCount(std::max(buyCount - 1, 1)); }
  void SubmitToCart();
  void RefreshTotalPrice();

 private:
  void SetBuyCount(int cases);

  int goodsID = 0;
  E_GoodsType whatType = E_GoodsType::Null;
  float f_Value = 0;  // Of one unit.
  int i_UnitCount = 0;
  int buyCount = 1;

  engine::Handle<GoodsCart> cart;
  engine::Handle<engine::Text> tt_buyCount;
  engine::Handle<engine::Text> tt_totalPrice;
  engine::Handle<engine::Text> tt_goodsName;
  engine::Handle<engine::SceneObject> typeNode;  // An icon for each type, in the types' order.
};
