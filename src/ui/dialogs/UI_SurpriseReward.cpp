/*
 * Draws the gift before the screen appears and keeps the result in givesEnergy, so that the
 * picture and the payment agree. Nothing is paid until the get button is clicked, which then
 * closes the screen.
 */
#include "ui/dialogs/UI_SurpriseReward.h"

#include "engine/core/Random.h"
#include "foundation/GameTool.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/DataManager.h"
#include "liveops/ads/RemoteController.h"

ENGINE_COMPONENT(UI_SurpriseReward);

namespace {

constexpr float chanceOfEnergy = 0.3f;
constexpr float giftMoney = 5;
constexpr int giftEnergy = 1;

}  // namespace

void UI_SurpriseReward::Describe(engine::Fields& fields) {
  BaseUI::Describe(fields);
  fields("rewardTypeRoot", rewardTypeRoot);
  fields("OnGetBtnClick", this, &UI_SurpriseReward::OnGetBtnClick);
}

void UI_SurpriseReward::ShowUI() {
  // Runs on the shared controller rather than on this screen, so closing the gift before the delay
  // is over does not cancel the ad.
  CoroutineController::Instance()->RunDelayed(RemoteController::currentControlData.ShowDelaySeconds() + 1,
                                              [] { GameTool::SdkInter("Shop", E_ADPos::关闭商店页面); });
  // A draw of 0.25 gives energy and one of 0.6 gives money.
  givesEnergy = engine::random::Value() <= chanceOfEnergy;
  rewardTypeRoot->Child(0).SetActive(!givesEnergy);
  rewardTypeRoot->Child(1).SetActive(givesEnergy);
  BaseUI::ShowUI();
}

void UI_SurpriseReward::OnGetBtnClick() {
  if (givesEnergy) {
    DataManager::AddEnergy(giftEnergy, "surprise_reward");
  } else {
    DataManager::AddMoney(giftMoney, "surprise_reward");
  }
  HideThis();
}
