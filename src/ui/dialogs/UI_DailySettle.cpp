/*
 * Plays the day's receipt as a timed sequence. ShowUI starts ShowAni, which rolls up one figure
 * after another, brings up the buttons and then resets the statistics. The profit is kept in
 * currentProfit, because the video button needs it after that reset. Both buttons close the window
 * through HideThis, and HideUI sends the time event and advances the tutorial.
 */
#include "ui/dialogs/UI_DailySettle.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/DataManager.h"
#include "liveops/ads/RemoteController.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_DailySettle);

namespace {

// The wait between the starts of two figures. A roll lasts 0.8 s, so neighbours overlap: the
// second starts at 0.3 s, while the first is still running.
constexpr float stepTime = 0.3f;
constexpr float videoBonus = 0.2f;

// The tween keeps a reference to the text and the bare pointer to the format, so both must outlive
// the roll. The callers pass string literals as the format.
void Roll(Text& text, float value, const char* form) {
  tween::Value(text, 0, value, 0.8f, [&text, form](float shown) { text.SetText(Format(form, shown)); })
      .Eased(Ease::OutQuart)
      .OnComplete([] { GameTool::PhoneVibrate(20); });
}

// It starts light blue, and turns green or red as it grows.
void RollMoney(Text& text, float value) {
  text.SetColor({0, 191 / 255.0f, 1});
  // An amount this close to zero reads as 0.00, so it stays blue instead of being marked as a gain
  // or a loss.
  if (std::abs(value) > 0.005f) tween::ColorTo(text, value > 0 ? Color{0, 1, 0} : Color{1, 0, 0}, 1);
  Roll(text, value, "{0:F2}");
}

}  // namespace

void UI_DailySettle::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("customers", customers);
  fields("income", income);
  fields("suppiyCost", suppiyCost);
  fields("otherCops", otherCops);
  fields("profit", profit);
  fields("blance", blance);
}

void UI_DailySettle::UIInit() {
  BaseUI::UIInit();
  BindButton("Start_new_day.btn", {this, &UI_DailySettle::HideThis});
  BindButton("getMoreProfit.btn", {this, &UI_DailySettle::OnBtnMoreProfit});
  buttonRow = FindObject("Start_new_day.btn")->Parent();
  b_moreProfit = FindObject("getMoreProfit.btn");
  ls_Days = Find<Text>("gamedays.txt");
  ls_Days->SetArguments({0});
}

void UI_DailySettle::ShowUI() {
  BaseUI::ShowUI();
  CoroutineController::Instance()->StartRoutine(ShowAni());
  Object().SetAsLastSibling();
  PlayFxAudio("日终总结（点击结束一天后）");
}

Routine UI_DailySettle::ShowAni() {
  // Hidden until the figures have been started, so that the video button cannot be pressed before
  // currentProfit is set.
  buttonRow->SetActive(false);
  for (const auto& figure : {customers, income, suppiyCost, otherCops, profit, blance}) {
    // A roll left from an earlier showing would write over the emptied text.
    tween::Kill(*figure);
    figure->SetText("");
  }
  const auto day = static_cast<float>(TimeManager::Instance()->GameDay());
  tween::Value(*ls_Days, 0, day, 1, [this](float shown) {
    ls_Days->SetArguments({RoundToInt(shown)});
  }).Eased(Ease::Linear);
  co_await Seconds(stepTime / 2);
  co_await NextFrame();

  Roll(*customers, static_cast<float>(DataManager::CustomersNum()), "{0:F0}");
  co_await Seconds(stepTime);
  RollMoney(*income, DataManager::Income());
  co_await Seconds(stepTime);
  RollMoney(*suppiyCost, DataManager::ItemCost());
  co_await Seconds(stepTime);
  RollMoney(*otherCops, DataManager::OtherCost());
  co_await Seconds(stepTime);
  // The costs are added, so they have to be negative numbers: 500, -300 and -50 give a profit of
  // 150.
  currentProfit = DataManager::Income() + DataManager::ItemCost() + DataManager::OtherCost();
  RollMoney(*profit, currentProfit);
  co_await Seconds(stepTime);

  // Without a profit there is no offer, as a fifth of a loss would take money away.
  b_moreProfit->SetActive(currentProfit > 0);
  buttonRow->SetActive(true);
  RollMoney(*blance, DataManager::GetCurrentMoney());
  CallLater("ShowInter", RemoteController::currentControlData.ShowDelaySeconds() + 0.1,
            [] { GameTool::SdkInter("daily_settle", E_ADPos::日终总结); });
  // Has to stay behind the reads of customers, income and costs above, which come from the data
  // that is reset here.
  DataManager::RestValueData();
}

void UI_DailySettle::OnBtnMoreProfit() {
  // A profit of 150 pays 30 more. The button goes before the money is added, so the same day's
  // bonus is not offered again.
  GameTool::SdkRewordAD("get_discount", {this, [this] {
                                           b_moreProfit->SetActive(false);
                                           DataManager::AddMoney(currentProfit * videoBonus, "daily_more_profit");
                                           HideThis();
                                         }});
}

void UI_DailySettle::HideUI() {
  BaseUI::HideUI();
  EventDispatcher::TriggerEvent(E_MessageType::OneTimeChange, 1);
  TutorialManager::Instance()->Advance(E_TutorialState::结束一天, E_TutorialState::结账五次);
}
