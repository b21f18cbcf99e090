#pragma once

#include "ui/computer/Toggles.h"
#include "ui/framework/BaseUI.h"

// What the shop computer looks like without a network: the same frame, and a way to the device's Wi-Fi settings.
class UI_NoNetwork : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::ShopNetworkError, Reported::Yes); }
  void UIInit() override;

  // Closes the computer beneath it too.
  void CloseThisPage();
  void OnSettingBtnDown();
  void SwitchPage(std::string_view toggleName);

 private:
  void OnUpdate() override { Object().SetAsLastSibling(); }

  Toggles tog_pageSwitch;
};
