#pragma once

#include "engine/motion/Tween.h"
#include "ui/computer/GoodsCart.h"

// One pick in the cart. Its number of cases can still be changed, and at none it leaves the cart.
class CartGrid : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(GoodsCart& master, GoodsCart::CartItemInfo giveInfo);

  GoodsCart::CartItemInfo GetCartItemInfo() const { return myInfo; }
  float HowMuch() const;

  void AddCount() { SetCount(myInfo.count + 1); }
  void SubCount() { SetCount(myInfo.count - 1); }
  // A name that is too long for its window runs through it, again and again.
  void SetNameTextRoll();

 private:
  void OnEnable() override { SetNameTextRoll(); }
  void OnDisable() override { nameRoll.Kill(); }

  void SetCount(int cases);
  void ShowAmounts();

  engine::Handle<GoodsCart> myLord;
  engine::Handle<engine::Text> tt_TotalPrice;
  engine::Handle<engine::Text> tt_count;
  engine::Handle<engine::Text> tt_Name;
  GoodsCart::CartItemInfo myInfo;
  engine::Tween nameRoll;
};
