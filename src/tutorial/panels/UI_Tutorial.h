#pragma once

#include <vector>

#include "ui/framework/BaseUI.h"

class NormalTutorialMenu;

// Holds a panel for each step that has something to say. While it is shown it keeps the panel of the step at which it
// was shown, and moves that panel's tip box out of the way whenever the player needs the room.
class UI_Tutorial final : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;

  void UiInfoInit() override { DeclareKeptAbove(E_UiId::Tutorial); }
  bool LeavesThePlayerFree() const override { return true; }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;

 private:
  void JudgeShowTips();
  bool IsTipInTheWay() const;

  std::vector<engine::Handle<NormalTutorialMenu>> allMenu;
  engine::Handle<NormalTutorialMenu> onShowMenu;
  engine::Handle<engine::RectTransform> tips;  // The parent of the panels with a tip box.
  float tipsHeightInShopMenu = 0;              // The computer's free corner is not the shop floor's.
};
