/*
 * Lets the player settle a worker's salary and term, and turns them into a price in money and
 * energy. TakeWokerInfo comes first: it stores the worker, draws a wage and sets the slider's
 * range from it. The slider, the add and subtract buttons and the term toggles all lead to
 * OnSalarySliderChange, which stores the cost and shows it. OnOderBtn charges that stored cost, so
 * the player pays what was last on show.
 */
#include "ui/dialogs/UI_HireCashier.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "npc/staff/INpcWorker.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_HireCashier);

namespace {

struct Wage {
  int daily;
  int percentOfWorkers;
};
// The percentages must add up to 100. With less, a high draw would match no entry, and
// RandomWokerCost would dereference the end of the table.
constexpr Wage wages[] = {{220, 20}, {250, 30}, {275, 50}};

constexpr float salaryStep = 5;  // Each step below the wage costs one energy a day.
constexpr float mostBelowWage = 100;
constexpr float firstOfferBelowWage = 25;
constexpr int hoursPerDay = 24;

}  // namespace

// Single precision and this order of operations are part of the prices: in double, 7,350 less 30 % would be 5,144.
UI_HireCashier::Cost UI_HireCashier::CostOf(int baseWage, float salary, Term term) {
  const auto days = static_cast<float>(term.days);
  const float share = static_cast<float>(100 - term.discount) / 100;
  // Both casts drop the fraction. A wage of 250, a salary of 225 and 7 days at 7 % give 225 * 7 *
  // 0.93 = 1464.75, so 1464 money, and 0.93 * (25 / 5 * 7) = 32.55, so 32 energy.
  return {.money = static_cast<int>(salary * days * share),
          .energy = static_cast<int>(share * ((static_cast<float>(baseWage) - salary) / salaryStep * days))};
}

int UI_HireCashier::RandomWokerCost() {
  int draw = random::Index(100);
  // Takes each share off the draw until it falls below zero, so the entries must be visited in
  // order. A draw of 35 leaves 15 after the first entry and -15 after the second, which gives 250.
  return std::ranges::find_if(wages, [&](Wage wage) { return (draw -= wage.percentOfWorkers) < 0; })->daily;
}

void UI_HireCashier::UIInit() {
  BindButton("close.btn", {this, &UI_HireCashier::Decline});
  BindButton("hire.btn", {this, &UI_HireCashier::OnOderBtn});
  BindButton("Add.btn", {this, [this] { OnAddSubBtn(true); }});
  BindButton("Sub.btn", {this, [this] { OnAddSubBtn(false); }});
  rt_TextGroup = FindObject("价格");
  t_CashCount = Find<Text>("salaryPrices.txt");
  t_SanCount = Find<Text>("SanPrices.txt");
  t_Salary = Find<Text>("Salary");
  ls_NpcPosition = Find<Text>("jobName.txt");
  for (const auto& toggle : Object().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
    toggle->onValueChanged.Add(this, [this, toggle](bool isOn) {
      // The toggle that goes off reports a change as well; only the one that goes on sets the
      // term.
      if (isOn) OnToggleBeChoice(*toggle);
    });
  }
  sliderCostValue = Object().GetComponentInChildren<Slider>(Search::IncludeInactive);
  sliderCostValue->onValueChanged.Add(this, &UI_HireCashier::OnSalarySliderChange);
  BaseUI::UIInit();
}

void UI_HireCashier::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::OnWokerChoose, this, &UI_HireCashier::TakeWokerInfo);
}

void UI_HireCashier::TakeWokerInfo(INpcWorker& woker) {
  // Compared before the worker is replaced below; afterwards the two would be equal and no wage
  // would be drawn.
  if (onChooseCashier != woker) onSetWokerCost = RandomWokerCost();
  onChooseCashier = woker;
  SetNpcWokerPositionName();

  const auto wage = static_cast<float>(onSetWokerCost);
  // A wage of 250 gives a range from 150 to 250 and a first offer of 225.
  sliderCostValue->SetMaxValue(wage);
  sliderCostValue->SetMinValue(wage - mostBelowWage);
  OnSalarySliderChange(wage - firstOfferBelowWage);  // Even where the slider stands there already: the wage may be new.
}

void UI_HireCashier::SetNpcWokerPositionName() {
  const std::string post = onChooseCashier->WokerPosition();
  // Any post but these two leaves the title as it was.
  if (post == "Cashier") ls_NpcPosition->SetKey("item.woker.cashier");
  if (post == "Remover") ls_NpcPosition->SetKey("item.woker.remover");
  for (const auto& portrait : FindObject("Portraits")->Children()) portrait->SetActive(portrait->Name() == post);
}

void UI_HireCashier::OnToggleBeChoice(const Toggle& selectedToggle) {
  // The toggle's place among its siblings is the index, so the scene must hold them in the order
  // of the table, with no other object between them. The third one, index 2, gives 15 days at 15 %
  // off.
  term = terms[selectedToggle.Object().SiblingIndex()];
  OnSalarySliderChange(sliderCostValue->Value());
}

void UI_HireCashier::OnSalarySliderChange(float value) {
  // Snaps to the nearest step: 223.4 / 5 is 44.68, which rounds to 45 and gives 225.
  const float salary = std::nearbyint(value / salaryStep) * salaryStep;
  // Set silently, because a reported change would call this method again.
  sliderCostValue->SetValueSilently(salary);
  cost = CostOf(onSetWokerCost, salary, term);
  t_Salary->SetArguments({salary});
  t_CashCount->SetText(Format("${0}", cost.money));
  t_SanCount->SetText(ToText(cost.energy));
  layout::RebuildNow(*rt_TextGroup);
}

void UI_HireCashier::OnAddSubBtn(bool add) {
  // Not silent, unlike the snap above: the slider's listener is what works out the new price.
  sliderCostValue->SetValue(sliderCostValue->Value() + (add ? salaryStep : -salaryStep));
}

void UI_HireCashier::OnOderBtn() {
  if (!onChooseCashier) return HideThis();  // The worker has left meanwhile.
  // Both balances are checked before either is charged, so a refusal costs nothing.
  if (!DataManager::CheckEnergyCanAfford(cost.energy)) return CanNotSuccessTextAni(*t_SanCount);
  if (!DataManager::CheckMoneyCanAfford(static_cast<float>(cost.money))) return CanNotSuccessTextAni(*t_CashCount);

  DataManager::AddMoney(static_cast<float>(-cost.money), "woker");
  DataManager::AddEnergy(-cost.energy, "woker");
  // Days become hours of the game's clock, and those become seconds: 7 days are 168 hours.
  const int hiredTime = TimeManager::HoursToSecondsByGameDefineDayTime(term.days * hoursPerDay);
  onChooseCashier->BeingHired(static_cast<float>(hiredTime));
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.雇佣成功");
  HideThis();
}

void UI_HireCashier::Decline() {
  HideThis();
  GameTool::SdkInter("close_hire_woker", E_ADPos::关闭雇佣);
}

void UI_HireCashier::CanNotSuccessTextAni(Text& text) {
  // Presses during the effect are ignored, so that shakes and fades do not pile up on one text.
  if (tween::IsAnimating(text) || tween::IsAnimating(text.Object())) return;
  text.SetColor({1, 0, 0, 1});
  tween::ColorTo(text, {1, 1, 1, 1}, 1).Eased(Ease::InQuart);
  tween::Shake(text.Object(), Vec2(5), 0.6f, 20);
}
