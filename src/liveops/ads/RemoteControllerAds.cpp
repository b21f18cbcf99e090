/*
 * Decides when interstitials, the banner and the offer to remove advertisements appear.
 * CheckInterPosEnable is the gate, and it answers from the loaded positions and the temporary
 * switch noShowAd. Three routines run beside it: one waits for the game to show the banner, one
 * counts idle time and one counts checkouts. OnInterAdClosed counts the interstitials shown and
 * spaces out the offers.
 */
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "foundation/GameTool.h"
#include "foundation/managers/GameManager.h"
#include "liveops/ads/RemoteController.h"
#include "sdk/VemloSdk.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using GameTool::BoolText;

namespace {

constexpr std::string_view gateTitle = "AD云控判断";
constexpr double adFreeSeconds = 1800;
constexpr double secondsBetweenSurprises = 30;

}  // namespace

bool RemoteController::CheckInterPosEnable(E_ADPos pos) const {
  if (!isInit || noShowAd) {
    GameTool::Log(gateTitle, isInit ? "需要显示插屏，但广告已关闭，返回" : "需要显示插屏，但云控未完成初始化，返回");
    return false;
  }
  const bool enabled = dicInterPos.contains(pos);
  GameTool::Log(gateTitle,
                fmt::format("显示插屏【{}】请求显示位置【{}】显示【{}】",
                            BoolText(dicInterPos.contains(E_ADPos::展示插屏)), EnumName(pos), BoolText(enabled)));
  return enabled;
}

bool RemoteController::CheckInterPosEnable(int tutorialStep) const {
  // The position for tutorial steps must be on before the list of steps counts: with "3,7", step 3
  // passes and step 4 does not.
  if (!CheckInterPosEnable(E_ADPos::教程步骤)) {
    GameTool::Log(gateTitle, "教程步骤不显示插屏，返回");
    return false;
  }
  const bool listed = currentControlData.InterInTutorialStep(tutorialStep);
  GameTool::Log(gateTitle, fmt::format("显示插屏 教程步骤-【{}】请求显示【{}】", tutorialStep, BoolText(listed)));
  return listed;
}

void RemoteController::SetADSetting(bool on) {
  if (on) {
    dicInterPos.insert(E_ADPos::展示插屏);
  } else {
    dicInterPos.erase(E_ADPos::展示插屏);
    Vemlo::VemloSdk::Instance().HideBanner();
  }
}

void RemoteController::TempRemoveAllAd() {
  // dicInterPos is left alone, so the same positions hold again once the time is over.
  noShowAd = true;
  CallLater("ResetADStateAfterTempRemove", adFreeSeconds, &RemoteController::ResetADStateAfterTempRemove);
}

Routine RemoteController::WaitEnterGame2ShowBanner() {
  co_await Until([] { return GameManager::Instance()->OnTheGame(); });
  GameTool::LogWarning("AD: 进入游戏，显示Banner");
  Vemlo::VemloSdk::Instance().ShowBanner(Vemlo::BannerType::Top);
}

Routine RemoteController::ShowAdProcessBySleepTime() {
  // The wait for the next frame sits in the loop's step, so the continue below passes through it
  // too.
  for (float playerSleepTimer = 0;; co_await NextFrame()) {
    playerSleepTimer = input::IsPlayerActive() ? 0 : playerSleepTimer + time::Delta();
    if (playerSleepTimer <= currentControlData.inter_show_stop_timer) continue;
    playerSleepTimer = 0;
    GameTool::SdkInter("leave", E_ADPos::展示插屏);
  }
}

Routine RemoteController::ShowAdByCash() {
  // Starting 30 seconds in the past lets the first full count bring the surprise reward. The count
  // returns to 0 after either outcome.
  for (double lastSurpriseReward = -secondsBetweenSurprises;; cashCount = 0) {
    // The count must exceed the interval: with the default 5, the sixth checkout fires.
    co_await Until([this] { return cashCount > currentControlData.inter_show_cash_interval; });
    // After a reward at second 100, a full count at second 120 asks for an interstitial, and one
    // at 131 brings a reward again.
    if (time::RealNow() - lastSurpriseReward > secondsBetweenSurprises) {
      lastSurpriseReward = time::RealNow();
      UIManager::Instance()->ShowUI(E_UiId::SurpriseReward);
    } else {
      GameTool::SdkInter("cash", E_ADPos::结账);
    }
  }
}

// Despite its name, this runs each time that an interstitial is shown.
void RemoteController::OnInterAdClosed() {
  // With the default 2, the count passes the test below at the 1st, 4th and 7th interstitial. The
  // 1st only sets needShowRemoveADUI, so the first offer comes with the 4th.
  if (showInterTimer > currentControlData.noads_interval) showInterTimer = 0;
  if (showInterTimer++ != 0) return;
  if (needShowRemoveADUI) UIManager::Instance()->ShowUI(*needShowRemoveADUI);
  needShowRemoveADUI = E_UiId::TempRemoveAD;
}
