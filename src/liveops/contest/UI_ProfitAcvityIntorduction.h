#pragma once

#include "ui/framework/BaseUI.h"

// Explains the profit contest before the player's first, and leads on to the choice of a name.
class UI_ProfitAcvityIntorduction : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::ProfitActivityIntroduction); }
  void UIInit() override;
};
