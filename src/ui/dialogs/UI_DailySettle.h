#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Text;
}

// The day's receipt. Its figures roll up one after another, and then the statistics start again from nothing. A video
// adds a fifth to a profit.
class UI_DailySettle : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::DailyCounter, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;

 private:
  engine::Routine ShowAni();
  void OnBtnMoreProfit();

  engine::Handle<engine::Text> customers, income, suppiyCost, otherCops, profit, blance, ls_Days;
  engine::Handle<engine::SceneObject> buttonRow, b_moreProfit;
  float currentProfit = -1;
};
