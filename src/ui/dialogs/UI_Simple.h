#pragma once

#include "ui/framework/BaseUI.h"

// A plain popup whose back button appears only after three seconds. Its template gives it its id.
class UI_Simple : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override {}
  void ShowUI() override;

 private:
  void ShowBack() { backBtn->SetActive(true); }

  engine::Handle<engine::SceneObject> backBtn;
};
