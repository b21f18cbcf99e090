#pragma once

#include "ui/framework/BaseUI.h"

// Offers a cashier or a porter; the event OnSetTempHireWoker says which. On the first day of play a video hires one for
// a while; later its button leads to the shop computer's services.
class UI_TemporaryHireWorker : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::TempHireCashier); }
  void UIInit() override;
  void ShowUI() override;
  void AddMessageListener() override;

 private:
  void OnUpdate() override { Object().SetAsLastSibling(); }
  void SetHireType(int type);
  void OnNeedHireWokerByWatchAd();
  void HireForADay();
  void OnGoShopBtnClick();

  int hireType = 0;
};
