#pragma once

#include "ui/framework/BaseUI.h"

// Celebrates a new level and lists the permits and services that it opens. Each row leads to the shop computer.
class UI_LevelUp : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::LevelUp); }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;

 private:
  void OnUpGrade();
  void ShowUnlockInfo(const std::string& text);
  void CheckAniPlay();
  void JumpToShop();

  engine::Handle<engine::SceneObject> itemRoot;  // Its first child is the row template.
};
