/*
 * Shows the offline income and passes the player's choice to the wheel's controller. UIInit finds
 * that controller and must have succeeded before ShowUI or a button uses it, as neither tests for
 * it.
 */
#include "liveops/wheel/UI_OfflineReward.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"

using namespace engine;

ENGINE_COMPONENT(UI_OfflineReward);

void UI_OfflineReward::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("txt_level", txt_level);
  fields("txt_offlineTime", txt_offlineTime);
  fields("txt_getMoney", txt_getMoney);
  fields("b_doubleGet", b_doubleGet);
  fields("b_Get", b_Get);
}

void UI_OfflineReward::UIInit() {
  b_doubleGet->onClick.Add(this, [this] { OnBtnGet(true); });
  b_Get->onClick.Add(this, [this] { OnBtnGet(false); });
  ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, prizeWheelActivityController);
  BaseUI::UIInit();
}

void UI_OfflineReward::ShowUI() {
  PrizeWheelActivityController& wheel = *prizeWheelActivityController;
  // Read first, because it raises a level of 0 to 1, and the time and cash below depend on the
  // level.
  txt_level->SetText(fmt::format("Lv{}", wheel.ActivityLevel()));
  txt_offlineTime->SetText(GameTool::FormatCountDownTimeText(static_cast<float>(wheel.OfflineTime())));
  txt_getMoney->SetText(fmt::format("${}", wheel.CalculateOfflineReward()));
  BaseUI::ShowUI();
}

// The doubled claim runs only from the callback given to the video, while the report and the
// closing do not look at its outcome. The claim works out the cash anew instead of taking the
// figure on the screen.
void UI_OfflineReward::OnBtnGet(bool doubleGet) {
  if (doubleGet) {
    GameTool::SdkRewordAD("get_offline_reward",
                          {this, [this] { prizeWheelActivityController->ClaimOfflineReward(true); }});
  } else {
    prizeWheelActivityController->ClaimOfflineReward(false);
  }
  GameTool::SdkReport(
      "UI", {{"scene", EnumName(uiId)}, {"ui_action", doubleGet ? "click_offline_video" : "click_offline_free"}});
  HideThis();
}
