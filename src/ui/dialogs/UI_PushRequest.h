#pragma once

#include "ui/framework/BaseUI.h"

// Asks the player to allow notifications, and gives energy for a yes.
class UI_PushRequest : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::PushRequest, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;

 private:
  void OnUpdate() override;
  void OnConfirmBtnDown();
};
