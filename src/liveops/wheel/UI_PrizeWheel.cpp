/*
 * Draws the wheel's screen from the controller's state and sends the player's clicks back to it.
 * RefreshUI redraws everything, and runs on showing, after an upgrade, after a refused spin and
 * when the wheel's clips end. On a spin the controller settles the prize first, and the animation
 * then only has to stop at the sector it answered.
 */
#include "liveops/wheel/UI_PrizeWheel.h"

#include "engine/core/WallClock.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/GameTool.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "liveops/wheel/WheelSpinAniController.h"

using namespace engine;

ENGINE_COMPONENT(UI_PrizeWheel);

namespace {

constexpr char refusalSound[] = "错误";

void SetImageWithNativeSize(Handle<Image> image, const Asset<Sprite>& newSprite) {
  if (!image || image->GetSprite() == newSprite) return;
  image->SetSprite(newSprite);
  image->SetNativeSize();
}

// At 22:30 UTC this gives 5400.
float SecondsToUtcMidnight() {
  const DateTime now = wallclock::UtcNow();
  return static_cast<float>(now.Date().AddDays(1).Seconds() - now.Seconds());
}

}  // namespace

void UI_PrizeWheel::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("btnSpin", btnSpin);
  fields("btnFreeSpin", btnFreeSpin);
  fields("btnUpgrade", btnUpgrade);
  fields("backBtn", backBtn);
  fields("s_canUseCount", s_canUseCount);
  fields("RestCountTxt", RestCountTxt);
  fields("timeCountTxt", timeCountTxt);
  fields("LevelTxt", LevelTxt);
  fields("useSanCountTxt", useSanCountTxt);
  fields("spinningNote", spinningNote);
  fields("targetItemTemplate", targetItemTemplate);
  fields("wheelAniController", wheelAniController);
  fields("wheelRoot", wheelRoot);
  fields("wheelGridTemplate", wheelGridTemplate);
  fields("reward_icons", reward_icons);
  fields("pointer_center", pointer_center);
  fields("pointer_top", pointer_top);
  fields("new_pointer_center_sprite", new_pointer_center_sprite);
  fields("new_pointer_top_sprite", new_pointer_top_sprite);
  fields("wheelFrame", wheelFrame);
  fields("crownHatAndBase", crownHatAndBase);
}

void UI_PrizeWheel::UIInit() {
  // Bound before the lookup below, so the screen can still be closed when the activity is not
  // found.
  backBtn->onClick.Add(this, &UI_PrizeWheel::HideThis);
  if (!ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, controller)) {
    return UILog("活动控制脚本获取失败", LogLevel::Error);
  }
  btnSpin->onClick.Add(this, &UI_PrizeWheel::OnPullBtnClick);
  btnFreeSpin->onClick.Add(this, &UI_PrizeWheel::OnFreePullBtnClick);
  btnUpgrade->onClick.Add(this, &UI_PrizeWheel::OnUpgradeBtnClick);
  defaultFreeBtnName = timeCountTxt->Key();
  BaseUI::UIInit();
}

void UI_PrizeWheel::ShowUI() {
  RefreshUI();
  BaseUI::ShowUI();
}

// The level comes first: reading it raises 0 to 1, and the spin cost and the most spins are
// multiples of it. At level 0 the slider would get a maximum of 0 while ten spins are left.
void UI_PrizeWheel::RefreshUI() {
  if (!hasInit) return;
  RefreshLevelState();
  CheckFreeSpin();
  RefreshUseCount();
  RefreshRewardPool();
}

void UI_PrizeWheel::RefreshLevelState() {
  const int level = controller->ActivityLevel();
  LevelTxt->SetText(fmt::format("Lv{}", level));
  useSanCountTxt->SetText(std::to_string(controller->NeedSanCount()));
  // The tests are for a level or higher, so a later level keeps what the earlier ones added, even
  // when the screen is first opened there.
  if (level >= 2) SetImageWithNativeSize(pointer_center, new_pointer_center_sprite);
  wheelFrame->SetActive(level >= 3);
  if (level >= 4) SetImageWithNativeSize(pointer_top, new_pointer_top_sprite);
  crownHatAndBase->SetActive(level >= 5);
}

// The slider counts spins used, not spins left: at level 2 with 15 left it shows 5/20. The maximum
// is set before the value, so that the value meets the new level's range.
void UI_PrizeWheel::RefreshUseCount() {
  const int most = controller->MaxSpinCount();
  const int used = most - controller->RestCount();
  s_canUseCount->SetMaxValue(static_cast<float>(most));
  s_canUseCount->SetValue(static_cast<float>(used));
  RestCountTxt->SetText(fmt::format("{}/{}", static_cast<int>(s_canUseCount->Value()), most));
  if (controller->RestCount() > 0) return SetCanUseState(Offer::Spins);
  RefreshUpgradeTargets();
}

void UI_PrizeWheel::RefreshUpgradeTargets() {
  const auto conditions = controller->GetWheelUpgradeConditions();
  SetCanUseState(Offer::Upgrade);
  // Rows are reused between refreshes, and only the difference in number is destroyed or created.
  for (; conditionRows.size() > conditions.size(); conditionRows.pop_back()) conditionRows.back()->Destroy();
  while (conditionRows.size() < conditions.size()) {
    conditionRows.push_back(targetItemTemplate->Instantiate(targetItemTemplate->Parent()));
  }

  size_t number = 0;
  bool allMet = true;
  for (const auto& [text, met] : conditions) {
    SceneObject& row = *conditionRows[number++];
    row.SetActive(true);
    row.Child(0).GetComponent<Text>()->SetText(fmt::format("{}. {}", number, text));
    row.Child(1).SetActive(met);
    allMet &= met;
  }
  // Moved to the end again so that rows just created do not come after it.
  btnUpgrade->Object().SetAsLastSibling();
  btnUpgrade->SetInteractable(allMet);
}

// Shows one of the three offers and hides the other two, so a caller need not clear the previous
// one.
void UI_PrizeWheel::SetCanUseState(Offer offer) {
  spinningNote->SetActive(offer == Offer::Nothing);
  btnSpin->Object().SetActive(offer == Offer::Spins);
  btnFreeSpin->Object().SetActive(offer == Offer::Spins);
  targetItemTemplate->Parent()->SetActive(offer == Offer::Upgrade);
}

// Stopping first keeps repeated refreshes from stacking countdowns. The repeating call first comes
// after a second, so the text is also set at once. StopCountdown cancels by the same name, and the
// two must match.
void UI_PrizeWheel::CheckFreeSpin() {
  StopCountdown();
  canFreeSpin = controller->CanFreeSpin();
  btnFreeSpin->SetInteractable(canFreeSpin);
  if (canFreeSpin) return timeCountTxt->SetKey(defaultFreeBtnName);
  CallRepeatedly("RefreshFreeSpinTimeDisplay", 1, 1, &UI_PrizeWheel::RefreshFreeSpinTimeDisplay);
  RefreshFreeSpinTimeDisplay();
}

// It reads the calendar each time, which also runs on while the game is in the background.
void UI_PrizeWheel::RefreshFreeSpinTimeDisplay() {
  // At midnight this hands back to CheckFreeSpin, which stops the countdown and restores the
  // button's label. The two do not loop, since CheckFreeSpin returns early once a free spin is
  // open.
  if (controller->CanFreeSpin()) return CheckFreeSpin();
  timeCountTxt->SetText(GameTool::FormatCountDownTimeText(SecondsToUtcMidnight()));
}

// The click is reported whether or not the spin was accepted.
void UI_PrizeWheel::OnPullBtnClick() {
  Spin(false);
  ReportClick("click_turn_energy");
}

void UI_PrizeWheel::OnFreePullBtnClick() {
  if (!canFreeSpin) return;
  Spin(true);
  CheckFreeSpin();
  ReportClick("click_turn_free");
}

// The buttons are hidden before the controller is asked, which blocks a second click during the
// turn. When StartSpin answers true nothing is redrawn here, because the record already lacks the
// draw and would give the result away. Otherwise RefreshUI brings the buttons back.
void UI_PrizeWheel::Spin(bool isFree) {
  SetCanUseState(Offer::Nothing);
  if (wheelAniController->StartSpin(controller->SpinWheel(isFree))) return;
  RefreshUI();
  ShowRefusal(isFree ? *btnFreeSpin : *btnSpin);
}

// The button is offered only when every condition is met, so a refusal means too little energy, which the energy
// check has already told the player.
void UI_PrizeWheel::OnUpgradeBtnClick() {
  if (controller->WheelUpGrade()) RefreshUI();
}

void UI_PrizeWheel::ShowRefusal(const Button& button) {
  PlayFxAudio(refusalSound);
  // A button that is still shaking is left alone, so quick clicks do not start a new shake from a
  // shifted position.
  if (!tween::IsAnimating(button.Object())) tween::Shake(button.Object(), {14, 0}, 0.4f, 20, 0);
}

void UI_PrizeWheel::ReportClick(std::string_view action) const {
  GameTool::SdkReport("UI", {{"scene", EnumName(uiId)}, {"ui_action", action}});
}
