/*
 * Stands in for the shop computer while offline, with toggles that can be set to match the page
 * beneath.
 */
#include "ui/computer/UI_NoNetwork.h"

#include "sdk/VemloSdk.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_NoNetwork);

void UI_NoNetwork::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("OnSettingBtnDown", this, &UI_NoNetwork::OnSettingBtnDown);
}

void UI_NoNetwork::UIInit() {
  BindButton("Back.btn", {this, &UI_NoNetwork::CloseThisPage});
  tog_pageSwitch = TogglesBelow(Object(), "页面切换Tog组");
  BaseUI::UIInit();
}

void UI_NoNetwork::CloseThisPage() {
  HideThis();
  // Hiding this page alone would leave the shop beneath it open.
  UIManager::Instance()->ReturnBeforeUI(E_UiId::Shop);
}

void UI_NoNetwork::OnSettingBtnDown() { Vemlo::VemloSdk::Instance().OpenWifiSettings(); }

void UI_NoNetwork::SwitchPage(std::string_view toggleName) {
  for (const auto& toggle : tog_pageSwitch) {
    // A name that no toggle has changes nothing.
    if (toggle->Object().Name() == toggleName) toggle->SetOn(true);
  }
}
