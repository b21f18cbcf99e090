/*
 * Lets the player price goods, reached in two ways: the event SetValueInfo fills the screen
 * directly, while AskForPrice queues the goods until a repeating check finds the player free,
 * opens the screen and sends the same event. The slider holds the price being chosen, and the plus
 * and minus buttons move it too, so each change passes through OnSliderSetPrice, which works out
 * the energy cost. SubmitPrice charges that cost, closes the screen, stores the price and
 * announces it.
 */
#include "ui/dialogs/UI_SetValue.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "liveops/ads/RemoteController.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/controls/MQButton.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_SetValue);

namespace {

// As multiples of the purchase price.
constexpr double lowestPrice = 0.4;
constexpr double highestFreePrice = 2.05;
constexpr double pricePerEnergy = 0.2;

constexpr double BtnSleepTime = 0.2;
constexpr double secondsBetweenSounds = 0.12;
constexpr double secondsBetweenTurns = 0.25;

int MostEnergy() { return RemoteController::currentControlData.maximum_energy_usage_on_set_value; }

}  // namespace

int UI_SetValue::EnergyCost(float originPrice, float nowPrice, float price) {
  // Counts whole steps above the free limit and charges only those beyond the current price.
  // Bought at 10, the limit is 20.5 and a step is 2: going from 10 to 26 is 2.75 steps and costs
  // 2, but from 23, already one step up, it costs 1. The early return also keeps a purchase price
  // of 0 out of the division.
  const double free = highestFreePrice * originPrice;
  if (originPrice <= 0 || price <= nowPrice || price <= free) return 0;
  const auto steps = [&](float some) { return static_cast<int>((some - free) / (pricePerEnergy * originPrice)); };
  return std::min(steps(price) - std::max(steps(nowPrice), 0), MostEnergy());
}

void UI_SetValue::AskForPrice(int goodsId) {
  if (const auto screen = UIManager::Instance()->TryGetUIScript<UI_SetValue>(E_UiId::SetValue)) {
    screen->WaitForTurn(goodsId);
  }
}

void UI_SetValue::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("rt_hand", rt_hand);
}

void UI_SetValue::UIInit() {
  for (const char* name : {"进货价.Text", "MarketPrice.Text", "Price.Text", "Profit.Text"}) {
    allLocalizeStrings.push_back(Find<Text>(name));
  }
  t_NeedSanCount = Find<Text>("UseSanCount.Text");
  s_Price = Find<Slider>("Prices.Slider");
  s_Price->onValueChanged.Add(this, &UI_SetValue::OnSliderSetPrice);
  Find<MQButton>("ADD.Btn")->OnPressing.Add(this, &UI_SetValue::AddPrices);
  Find<MQButton>("Min.Btn")->OnPressing.Add(this, &UI_SetValue::MinPrices);
  BindButton("OK.btn", {this, &UI_SetValue::SubmitPrice});
  rt_hand->SetActive(false);
  BaseUI::UIInit();
}

void UI_SetValue::ShowUI() {
  showsGoods = false;  // Until SetValueInfo says which.
  BaseUI::ShowUI();
}

void UI_SetValue::HideUI() {
  showsGoods = false;
  BaseUI::HideUI();
}

void UI_SetValue::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::SetValueInfo, this, &UI_SetValue::SetInfo);
}

bool UI_SetValue::SetTutorialStepBehaviour(int handleID) {
  rt_hand->SetActive(handleID == 1);
  return true;
}

void UI_SetValue::SetInfo(int goodsId) {
  // Filling it again would move the slider from under the player's finger, or the price from under the OK button.
  if (showsGoods) return WaitForTurn(goodsId);
  // Goods hold the screen only if it is active; an event that comes while it is hidden fills it
  // without blocking the next one.
  showsGoods = Object().IsActiveSelf();
  ID = goodsId;
  f_OriginPrice = ItemData::ReadFloat(goodsId, E_ItemKeyWord::price);
  f_NowPrice = DataManager::GetProductPrice(goodsId, f_OriginPrice);
  // Keeps OnSliderSetPrice from acting on a half-set range if these setters raise the change
  // event. The call at the end then does the work once, with everything in place.
  onLoadData = true;
  s_Price->SetMinValue(static_cast<float>(f_OriginPrice * lowestPrice));
  // Leaves room for one step more than can be charged. With a maximum of 5 energy and goods bought
  // at 10, the slider ends at 32.5, which is 6 steps up and is capped at 5.
  s_Price->SetMaxValue(static_cast<float>(f_OriginPrice * ((MostEnergy() + 1) * pricePerEnergy + highestFreePrice)));
  s_Price->SetValue(f_NowPrice);
  onLoadData = false;

  Find<Text>("GoodsName.Text")->SetText(ItemData::ReadItemName(goodsId));
  Find<Image>("GoodsLogo.Img")->SetSprite(ItemData::LoadIcon(goodsId));
  // The cost comes out as 0 here, which clears whatever the previous goods left in i_NeedSanCost.
  OnSliderSetPrice(s_Price->Value());
}

void UI_SetValue::WaitForTurn(int goodsId) {
  if ((showsGoods && goodsId == ID) || std::ranges::find(waiting, goodsId) != waiting.end()) return;
  waiting.push_back(goodsId);
  // Only the first request in an empty queue starts the timer. Later ones share it, and it stops
  // at the first turn that finds the queue empty.
  if (waiting.size() == 1)
    CallRepeatedly("ShowWaitingRequest", 0, secondsBetweenTurns, &UI_SetValue::ShowWaitingRequest);
}

void UI_SetValue::ShowWaitingRequest() {
  if (waiting.empty()) return CancelCalls("ShowWaitingRequest");
  if (!PlayerIsFree()) return;
  const int goodsId = waiting.front();
  waiting.pop_front();
  // The screen must be shown before the event is sent: ShowUI clears showsGoods, and SetInfo sets
  // it only on an active screen.
  UIManager::Instance()->ShowUI(E_UiId::SetValue);
  EventDispatcher::TriggerEvent(E_MessageType::SetValueInfo, goodsId);
}

bool UI_SetValue::PlayerIsFree() {
  if (UIManager::Instance()->SomeUIHoldsThePlayer()) return false;
  const auto checkout = SettlementManager::instance;
  return !checkout || checkout->OpenPayment() == E_PaymentType::None;
}

void UI_SetValue::OnSliderSetPrice(float value) {
  if (onLoadData) return;
  const int cost = EnergyCost(f_OriginPrice, f_NowPrice, value);
  // The exchange stands first so that the new cost is stored even when the sound is held back.
  // Dragging within one step leaves the cost as it was and stays silent.
  if (std::exchange(i_NeedSanCost, cost) != cost && time::Now() >= nextSoundTime) {
    nextSoundTime = time::Now() + secondsBetweenSounds;
    PlayFxAudio("点击价格滑块");
    GameTool::PhoneVibrate(20);
  }
  // The market price shown is half the slider's maximum: 16.25 for goods bought at 10 when at most
  // 5 energy can be charged.
  for (const auto& text : allLocalizeStrings) {
    text->SetArguments({Named("f_OriginPrice", f_OriginPrice), Named("f_MarketPrice", s_Price->MaxValue() / 2),
                        Named("f_Price", value), Named("f_Profit", value - f_OriginPrice)});
  }
  t_NeedSanCount->SetText(std::to_string(cost));
  t_NeedSanCount->Object().Parent()->SetActive(cost > 0);
}

void UI_SetValue::StepPrice(float step) {
  // Both buttons share this limit, so holding one moves the price by at most one cent every 0.2 s.
  if (time::Now() < nextStepTime) return;
  nextStepTime = time::Now() + BtnSleepTime;
  s_Price->SetValue(s_Price->Value() + step);
}

void UI_SetValue::SubmitPrice() {
  if (i_NeedSanCost > 0) {
    // Without enough energy the screen stays open and the price is not stored.
    if (!DataManager::CheckEnergyCanAfford(i_NeedSanCost)) {
      return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.体力不足");
    }
    // Zeroed as it is charged, so a second press cannot take the energy again.
    DataManager::AddEnergy(-std::exchange(i_NeedSanCost, 0), "set_product");
  }
  // Taken before the screen closes, since whatever its closing sets off may fill it for other goods.
  const int goodsId = ID;
  const float price = s_Price->Value();
  const float originPrice = f_OriginPrice;
  HideThis();
  GameTool::Log("提交价格了");
  DataManager::SetProductPrice(goodsId, price);
  std::erase(waiting, goodsId);
  // The price as it was stored, so that the tags and the till agree to the cent.
  EventDispatcher::TriggerEvent(E_MessageType::UpdateProductPrice, goodsId,
                                DataManager::GetProductPrice(goodsId, originPrice));
  hasSet = true;
}
