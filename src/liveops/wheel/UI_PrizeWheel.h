#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

class PrizeWheelActivityController;
class WheelSpinAniController;
struct PrizeWheelRewardData;

// The prize wheel's screen. Beside the wheel it offers the two spins, or once the level's spins are used up the way to
// the next level. A spin hides the buttons and leaves the rest as it was, until its last clip refreshes the screen.
class UI_PrizeWheel : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::PrizeWheel, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;

  void RefreshUI();

 private:
  enum class Offer { Nothing, Spins, Upgrade };

  void OnDisable() override { StopCountdown(); }

  void RefreshLevelState();
  void RefreshUseCount();
  void RefreshUpgradeTargets();
  void SetCanUseState(Offer offer);

  void CheckFreeSpin();
  void RefreshFreeSpinTimeDisplay();
  void StopCountdown() { CancelCalls("RefreshFreeSpinTimeDisplay"); }

  void RefreshRewardPool();
  void WheelRewardGridsInit();
  void RefreshWheelRewardData();
  void ShowReward(const engine::SceneObject& sector, const PrizeWheelRewardData& reward) const;

  void OnPullBtnClick();
  void OnFreePullBtnClick();
  void OnUpgradeBtnClick();
  void Spin(bool isFree);
  void ReportClick(std::string_view action) const;
  static void ShowRefusal(const engine::Button& button);

  engine::Handle<engine::Button> btnSpin, btnFreeSpin, btnUpgrade, backBtn;
  engine::Handle<engine::Slider> s_canUseCount;
  engine::Handle<engine::Text> RestCountTxt, timeCountTxt, LevelTxt, useSanCountTxt;
  engine::Handle<engine::SceneObject> spinningNote;        // Takes the buttons' place.
  engine::Handle<engine::SceneObject> targetItemTemplate;  // A condition's row: its text, then its tick.

  engine::Handle<WheelSpinAniController> wheelAniController;
  engine::Handle<engine::SceneObject> wheelRoot;
  engine::Handle<engine::SceneObject> wheelGridTemplate;    // Its images are a spare icon, then the icon.
  std::vector<engine::Asset<engine::Sprite>> reward_icons;  // In the order of WheelPrize.

  // What the levels from 2 to 5 add to the wheel's look.
  engine::Handle<engine::Image> pointer_center, pointer_top;
  engine::Asset<engine::Sprite> new_pointer_center_sprite, new_pointer_top_sprite;
  engine::Handle<engine::SceneObject> wheelFrame, crownHatAndBase;

  engine::Handle<PrizeWheelActivityController> controller;
  std::vector<engine::Handle<engine::SceneObject>> wheelGrids, conditionRows;
  std::string defaultFreeBtnName;  // A key, so that it follows the language.
  engine::Vec2 defaultAddPullItemPos, defaultOnPullItemPos;
  bool canFreeSpin = false;
};
