/*
 * Fades a dark backdrop in behind the prompt. Confirming closes the screen, opens the SDK's push
 * request and credits the energy in the same call, then sends the event that takes the amount and
 * the logo's place.
 */
#include "ui/dialogs/UI_PushRequest.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "sdk/VemloSdk.h"

using namespace engine;

ENGINE_COMPONENT(UI_PushRequest);

void UI_PushRequest::UIInit() {
  BindButton("confirm_btn", {this, &UI_PushRequest::OnConfirmBtnDown});
  BindButton("cancel_btn", {this, &UI_PushRequest::HideThis});
  BaseUI::UIInit();
}

void UI_PushRequest::ShowUI() {
  BaseUI::ShowUI();
  GetComponent<Image>()->SetColor({0, 0, 0, 0});
}

void UI_PushRequest::OnUpdate() {
  Image& img_Bg = *GetComponent<Image>();
  // Each frame covers a share of the distance still left, so the fade slows as it nears 0.6: a
  // first frame of 0.02 s gives an alpha of 0.012. ShowUI clears the colour so that the fade
  // starts over.
  img_Bg.SetColor(Lerp(img_Bg.GetColor(), Color{0, 0, 0, 0.6f}, time::Delta()));
}

void UI_PushRequest::OnConfirmBtnDown() {
  constexpr int rewardEnergy = 10;
  HideThis();
  Vemlo::VemloSdk::Instance().OpenPush();
  DataManager::AddEnergy(rewardEnergy, "confirm_push_request");
  EventDispatcher::TriggerEvent(E_MessageType::OnShowAniGetSan, rewardEnergy, Find<RectTransform>("sanlogo"));
}
