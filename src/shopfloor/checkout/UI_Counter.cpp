/*
 * Runs the checkout screen: it slides a payment panel in and out, shows the keyed amount and
 * passes key presses on to SettlementManager. UIInit must run first, since the other methods use
 * the objects it finds without testing them. SwitchPaymentPanel is the hub. It records the payment
 * type that SetBtnFunction and IsTakingPayment read, picks the panel, hides the exit button during
 * a payment and tells the HUD to hide its day display.
 */
#include "shopfloor/checkout/UI_Counter.h"

#include "engine/scene/RectTransform.h"
#include "engine/text/Parse.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "shopfloor/checkout/CashTableScreenUI.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/controls/MQButton.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_Counter);

namespace {

constexpr Vec2 panelAway{600, 0};
constexpr Vec2 panelShown{-100, 0};
constexpr float slideSeconds = 0.8f;
constexpr int keyVibration = 20;
constexpr int temporaryCashier = 0;

}  // namespace

void UI_Counter::UIInit() {
  moneyPanelRoot = FindObject("MoneyBg");
  posPanelRoot = FindObject("CountBg");
  buttons = Object().GetComponentsInChildren<MQButton>(Search::IncludeInactive);
  // The lambda copies the index, and SetBtnFunction turns it back into the object's name, which is
  // the message sent. Renaming a key object therefore changes what the key does.
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->OnClick.Add(this, [this, i] { SetBtnFunction(i); });

  const auto pointLabel = FindObject("function,.")->Child(0).GetComponent<Text>();
  pointLabel->SetText(CashTableScreenUI::ReplaceDecimalSeparator("."));
  t_Number = Find<Text>("TotalNum");
  RefreshTextShow("0");
  moneyPanelRoot->SetActive(false);
  posPanelRoot->SetActive(false);
  FindObject("BtnRoot")->SetActive(true);

  b_ExitSettlement = FindObject("退出收银.btn");
  b_Shop = FindObject("商店.btn");
  BindButton(b_ExitSettlement->Name(), &OnExit);
  BindButton(b_Shop->Name(), [] { UIManager::Instance()->ShowUI(E_UiId::Shop); });
  BaseUI::UIInit();
}

void UI_Counter::OnExit() {
  // Serving ends first, so the player gets out even when the check below withholds the cashier
  // offer.
  GameDefine::p_Control->QuitMakeMoneyMode();
  if (UnlockData::CheckServerLockByName(ServiceName::cashier) || !TutorialManager::Instance()->AllowsCashier()) return;
  UIManager::Instance()->ShowUI(E_UiId::TempHireCashier);
  EventDispatcher::TriggerEvent(E_MessageType::OnSetTempHireWoker, temporaryCashier);
}

void UI_Counter::SetBtnFunction(size_t i) {
  if (currentState == E_PaymentType::None) return;
  GameTool::PhoneVibrate(keyVibration);
  SettlementManager::instance->OnCounterButton(buttons.at(i)->Object().Name());
}

void UI_Counter::SwitchPaymentPanel(E_PaymentType type) {
  // Stores the new type and compares it with the old one in one step. A repeated call changes
  // nothing and does not restart a slide in progress.
  if (std::exchange(currentState, type) == type) return;
  const bool isPaying = type != E_PaymentType::None;
  moneyPanelRoot->SetActive(type == E_PaymentType::Cash);
  posPanelRoot->SetActive(type == E_PaymentType::Card);
  b_ExitSettlement->SetActive(!isPaying);

  // An unfinished slide would go on moving its panel, and closing the panel alone would not end
  // it.
  slide.Kill();
  if (isPaying) {
    RectTransform& panel = *(type == E_PaymentType::Cash ? moneyPanelRoot : posPanelRoot)->GetRect();
    // The start is set by hand because the panel still stands where its last slide left it. It
    // then travels from x 600 to x -100.
    panel.SetAnchoredPosition(panelAway);
    slide = tween::MoveAnchoredTo(panel, panelShown, slideSeconds).Eased(Ease::OutQuart);
  }
  EventDispatcher::TriggerEvent(E_MessageType::OnSwitchUIElementEnable, E_UiId::HUD, "days_info", !isPaying);
}

void UI_Counter::RefreshTextShow(const std::string& value) {
  t_Number->SetText("$" + CashTableScreenUI::ReplaceDecimalSeparator(value));
}

Handle<RectTransform> UI_Counter::GetElementRTByID(std::string_view elementID) {
  const std::vector<std::string> parts = Split(elementID, '.');
  // An unknown second word, as in "btn.help", gives null without a log entry. The error is kept
  // for a wrong prefix or an ID with fewer than two parts.
  if (parts.size() >= 2 && parts[0] == "btn") {
    if (parts[1] == "shop") return b_Shop->GetRect();
    return parts[1] == "exit" ? b_ExitSettlement->GetRect() : nullptr;
  }
  if (parts.size() >= 2 && parts[0] == "panel") return parts[1] == "pos" ? posPanelRoot->GetRect() : nullptr;
  GameTool::LogError(fmt::format("counter ui: 需要获取的元素ID不匹配=>{}", elementID));
  return nullptr;
}
