/*
 * Offers made-up workers to the hiring dialog and checks the wages, prices and balances that
 * follow. A test hands an Applicant over by event, reads the wage asked from the slider's maximum,
 * then sets terms and hires by taps.
 */
#include <deque>

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "npc/staff/INpcWorker.h"
#include "playtest/player/Hiring.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "support/Fixtures.h"
#include "ui/dialogs/UI_HireCashier.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;

// Hired time adds up, so a worker hired twice would show it.
struct Applicant : Tracked, INpcWorker {
  void BeingHired(float time) override { hiredTime += time; }
  std::string WokerPosition() const override { return "Remover"; }

  float hiredTime = 0;
};

class Hiring : public testing::Test {
 protected:
  void SetUp() override { StartGame({.dataFolder = test::TempFolder()}, PrepareFreePlay); }

  static Text& Label(std::string_view name) { return *FindShown(name)->GetComponent<Text>(); }
  static Slider& Salary() { return *FindShown("Contract")->GetComponentInChildren<Slider>(); }

  // Answers the wage asked.
  static float Choose(Applicant& applicant) {
    // The dialog is shown first, so that it is there to hear the event.
    UIManager::Instance()->ShowUI(E_UiId::HireWorker);
    EventDispatcher::TriggerEvent(E_MessageType::OnWokerChoose, applicant);
    return Salary().MaxValue();
  }
  // Draws new applicants until one asks this wage, so it must be a wage that the dialog can ask,
  // or the loop does not end.
  Applicant& ChooseOneWhoAsks(float wage) {
    while (Choose(applicants.emplace_back()) != wage) continue;
    return applicants.back();
  }

  // A deque, because emplace_back leaves references to earlier applicants valid.
  std::deque<Applicant> applicants;
};

// The first offer is 250 and one tap takes off 5, hence 245. The money fits 30 x 245 x 0.7 = 5145.
TEST_F(Hiring, ThirtyDaysBelowTheWageCostMoneyAndEnergy) {
  Applicant& porter = ChooseOneWhoAsks(275);
  EXPECT_EQ(Label("jobName.txt").GetText(), "Porter");
  SetHireTerms(30);
  Tap("Sub.btn");
  EXPECT_EQ(Salary().Value(), 245);
  EXPECT_EQ(Label("salaryPrices.txt").GetText(), "$5145");
  EXPECT_EQ(Label("SanPrices.txt").GetText(), "126");

  Tap("hire.btn");
  EXPECT_LT(Label("SanPrices.txt").GetColor().g, 0.5f) << "the energy is missed first";
  EXPECT_EQ(Label("salaryPrices.txt").GetColor().g, 1);
  // Energy is now exactly enough and only money is short; the refused hire must take neither.
  DataManager::AddEnergy(126 - DataManager::GetCurrentEnergy(), "");
  EXPECT_FALSE(Hire(30));
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 126);
  EXPECT_EQ(porter.hiredTime, 0);

  // Both balances are set to the exact cost, so they must end at 0.
  DataManager::AddMoney(5145 - DataManager::GetCurrentMoney(), "");
  EXPECT_EQ(Choose(porter), 275) << "the same worker asks the same wage";
  EXPECT_TRUE(Hire(30, 30));
  EXPECT_EQ(DataManager::GetCurrentMoney(), 0);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 0);
  EXPECT_EQ(porter.hiredTime, 30 * 600);
}

// If the next worker asks 275, the slider already stands at the first offer, so the price must be
// refreshed even when the slider does not move.
TEST_F(Hiring, ANewWorkerIsPricedAfreshWhereverTheSliderStood) {
  for (int i = 0; i < 30; ++i) {
    Choose(applicants.emplace_back());
    EXPECT_EQ(Label("SanPrices.txt").GetText(), "5");
    Salary().SetValue(250);  // The first offer to a worker who asks 275.
  }
}

// Halves go to the even multiple of five: 122.5 / 5 = 24.5 gives 24, so 120, while 127.5 / 5 =
// 25.5 gives 26, so 130. 0 is held at the lower end, 120.
TEST_F(Hiring, SalariesMoveInFivesAndCostsAreRoundedDown) {
  ChooseOneWhoAsks(220);
  for (const auto& [slid, salary] : {std::pair(122.5f, 120), {127.5f, 130}, {0, 120}}) {
    Salary().SetValue(slid);
    EXPECT_EQ(Salary().Value(), salary);
  }
  // The money fits 7 x 225 x 0.93 = 1464.75, cut to 1464.
  const UI_HireCashier::Cost week = UI_HireCashier::CostOf(250, 225, UI_HireCashier::terms[1]);
  EXPECT_EQ(week.money, 1464);
  EXPECT_EQ(week.energy, 32);
}

}  // namespace
