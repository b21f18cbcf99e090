#pragma once

#include "ui/framework/BaseUI.h"

// The offer that follows some interstitials: one video for half an hour without them.
class UI_TempRemoveAD : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::TempRemoveAD, Reported::Yes); }
  void UIInit() override;

 private:
  void OnBtnClose() { HideThis(); }
  void OnBtnGoWatch();
  void OnVideoWatched();
};
