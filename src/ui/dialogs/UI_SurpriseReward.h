#pragma once

#include "ui/framework/BaseUI.h"

// A small gift of money or energy, drawn anew at each show. An interstitial may follow.
class UI_SurpriseReward : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::SurpriseReward); }
  void ShowUI() override;

 private:
  void OnGetBtnClick();

  engine::Handle<engine::SceneObject> rewardTypeRoot;  // Its children picture the money and the energy.
  bool givesEnergy = false;
};
