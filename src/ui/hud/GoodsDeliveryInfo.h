#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// The HUD's panel for goods on their way: the time until the next package, and two ways to have it now. It slides in
// from the left, and after a while folds away to its tab.
class GoodsDeliveryInfo : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialized();
  void SetShowHide(bool show);

 private:
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }

  void RefreshGoodsDeliveryInfo();
  // `resetState` leaves the panel where it is.
  void SetGoodsDeliveryInfoSimpleMode(bool simple, bool resetState);
  void DelaySetSimpleMode() { SetGoodsDeliveryInfoSimpleMode(true, false); }
  void OnTab(bool simple);
  engine::Tween SlideTo(float x);

  void OnBtnGetNewGoodsArriveNowByEnergy();
  void OnBtnGetNewGoodsArriveNowByVideo();
  void ActiveNewGoodsArrive();

  engine::Handle<engine::Text> t_TimeCount, t_NeedSanCount, t_MoreGoodsCount;
  engine::Handle<engine::Toggle> tog_SimpleMode;  // On while only the tab shows.
  int needSanCount = 0;
  bool foldedByHand = false;
  bool leaving = false;
  bool hasInit = false;
};
