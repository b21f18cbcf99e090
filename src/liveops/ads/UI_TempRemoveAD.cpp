/*
 * Offers a video and, once it has been watched, has RemoteController hold back interstitials for a
 * while, closes itself and shows a tip.
 */
#include "liveops/ads/UI_TempRemoveAD.h"

#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/ads/RemoteController.h"

ENGINE_COMPONENT(UI_TempRemoveAD);

void UI_TempRemoveAD::UIInit() {
  BindButton("关闭.btn", {this, &UI_TempRemoveAD::OnBtnClose});
  BindButton("观看.btn", {this, &UI_TempRemoveAD::OnBtnGoWatch});
  BaseUI::UIInit();
}

void UI_TempRemoveAD::OnBtnGoWatch() {
  // The reward hangs on the callback, so pressing the button alone changes nothing.
  GameTool::SdkRewordAD("get_temp_removeAds", {this, &UI_TempRemoveAD::OnVideoWatched});
}

void UI_TempRemoveAD::OnVideoWatched() {
  RemoteController::Instance()->TempRemoveAllAd();
  HideThis();
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "ui.临时去广告.tips");
}
