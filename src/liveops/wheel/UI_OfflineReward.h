#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PrizeWheelActivityController;

// Offers what the shop earned while the player was away, or twice that for a video. Either button closes it.
class UI_OfflineReward : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::OfflineReward, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;

 private:
  void OnBtnGet(bool doubleGet);

  engine::Handle<engine::Text> txt_level, txt_offlineTime, txt_getMoney;
  engine::Handle<engine::Button> b_doubleGet, b_Get;
  engine::Handle<PrizeWheelActivityController> prizeWheelActivityController;
};
