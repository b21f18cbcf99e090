/*
 * Plays the seven-day sign-in and the opening of activities through the real screens. The date is
 * set by moving the game's clock at its start. Where a test needs several dates, each run has its
 * own process and shares just the data folder, so what carries over is the save and no state in
 * memory. The outcome comes back as a short text that can be compared.
 */
#include "engine/Frame.h"
#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "foundation/player/DataManager.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/checkin/SevenDayCheckIn.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Gifts.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Tasks.h"
#include "playtest/player/Touch.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "tutorial/TutorialManager.h"
#include "ui/computer/MenuServer.h"
#include "ui/computer/UI_Shop.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;

// The days that were signed count only for a new save.
void StartOnDate(int date, int daysSigned = 0) {
  StartGame({.dataFolder = test::TempFolder(), .now = RunSettings().now + date * secondsPerDay}, [=] {
    // A save that already has a tutorial step comes from an earlier run and must stay as that run
    // left it. Without this return each date would start the series again.
    if (store::Has("TUTORIAL_STEP")) return;
    PrepareFreePlay();
    store::SetInt(SevenDayCheckIn::HAS_CHECK_IN_DAY_KEY, daysSigned);
  });
  Step(2);
}

Handle<SceneObject> Screen() { return ShownScreen(E_UiId::SevenDayCheckIn); }

int TickedCells() {
  return static_cast<int>(std::ranges::count_if(FindShown("countian")->Children(),
                                                [](auto cell) { return bool(FindShown("Signed", cell)); }));
}

// One run: what its sign-in brought.
std::string SignInOnDate(int date) {
  test::TempFolder();  // Made here, so that every run shares it.
  const auto run = [=]() -> std::string {
    StartOnDate(date);
    if (!FindShown("SevenDayCheckIn")) return "no button";
    // The sign-in screen normally opens by itself. If it did not, it is opened by hand to tell a
    // day already signed from one that is due but was not offered.
    if (!Screen()) {
      OpenActivity(E_ActivityId::SevenDayCheckIn);
      return FindShown("get.btn") ? "due, unasked" : fmt::format("nothing due, {} ticked", TickedCells());
    }
    // Money and energy are read before the tap, because the outcome reports what was gained and
    // not what is owned.
    const float money = DataManager::GetCurrentMoney();
    const int energy = DataManager::GetCurrentEnergy();
    Tap("get.btn", Screen());
    Expect(!FindShown("get.btn"), "one sign-in");
    // One day's reward is no sum but a page of the computer's shop, and then there is nothing to
    // count.
    if (ShownScreen(E_UiId::Shop) && Computer().Object().GetComponentInChildren<MenuServer>())
      return "the services page";
    // The boxes of the last day come one a second, so ten of them need this long.
    Wait(10);
    return fmt::format("${}, {} energy, {} boxes", DataManager::GetCurrentMoney() - money,
                       DataManager::GetCurrentEnergy() - energy, GoodsDeliveryManager::Instance()->Count());
  };
  return InOwnProcess(run).AsText();
}

TEST(CheckIn, SevenDatesPayTheSeriesAndThenTheButtonIsGone) {
  // The series counts sign-ins, not dates. Dates 2 to 4 are skipped, and date 5 still pays the
  // third reward and leaves 3 cells ticked. A second run on the same date finds nothing due, and
  // after the seventh sign-in, on date 9, the button itself is gone.
  const std::pair<int, const char*> runs[] = {{0, "$20, 20 energy, 0 boxes"}, {0, "nothing due, 1 ticked"},
                                              {1, "the services page"},       {5, "$200, 0 energy, 0 boxes"},
                                              {5, "nothing due, 3 ticked"},   {6, "$900, 0 energy, 0 boxes"},
                                              {7, "$0, 50 energy, 0 boxes"},  {8, "$1500, 100 energy, 0 boxes"},
                                              {9, "$0, 0 energy, 10 boxes"},  {9, "no button"}};
  for (const auto& [date, outcome] : runs) EXPECT_EQ(SignInOnDate(date), outcome) << "on date " << date;
}

TEST(CheckIn, OneThatWasNotTakenStaysDue) {
  test::TempFolder();
  InOwnProcess([] {
    StartOnDate(0, 2);
    // Leaves the screen without taking the reward.
    Tap("back.btn", Screen());
    return nullptr;
  });
  // Two days were signed beforehand, so the third reward is still due, the same $200 that date 5
  // pays in the full series.
  EXPECT_EQ(SignInOnDate(0), "$200, 0 energy, 0 boxes");
}

TEST(CheckIn, TheLastBoxesComeOneASecondAndAllAtOnceWhenThePlayerLeaves) {
  StartOnDate(0, 6);
  CheckIn();
  Wait(2.2f);
  // The first box comes at once and the next two after 1 and 2 seconds, which makes 3 after 2.2
  // seconds.
  EXPECT_EQ(GoodsDeliveryManager::Instance()->Count(), 3);
  // Going to the background delivers the 7 that remain. The wait afterwards would reveal boxes
  // delivered a second time by a countdown still running.
  SetInBackground(true);
  SetInBackground(false);
  Wait(3);
  EXPECT_EQ(GoodsDeliveryManager::Instance()->Count(), 10);
}

TEST(Activities, TasksAndTheCheckInWaitForTheirTutorialSteps) {
  Launch({.dataFolder = test::TempFolder()},
         [] { store::SetInt("TUTORIAL_STEP", static_cast<int>(E_TutorialState::引导使用收银台)); });
  WaitUntil("the game", [] { return bool(FindShown("content")); });
  ActivityMgr& activities = *ActivityMgr::Instance();
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.SetTutorialStep(E_TutorialState::结账两次);
  EXPECT_FALSE(activities.CheckActivityState(E_ActivityId::Task));
  tutorial.SetTutorialStep(E_TutorialState::完成商品结算);
  EXPECT_TRUE(activities.CheckActivityState(E_ActivityId::Task));
  EXPECT_FALSE(activities.CheckActivityState(E_ActivityId::SevenDayCheckIn));

  // The shop is opened before the step that releases the sign-in, so that its screen becomes due
  // while the computer is in use.
  UIManager::Instance()->ShowUI(E_UiId::Shop);
  tutorial.SetTutorialStep(E_TutorialState::商品派送);
  // The permission is stored as soon as the step is reached, although the screen itself has to
  // wait.
  EXPECT_EQ(store::GetString(SevenDayCheckIn::CAN_CHECK_IN_KEY), "True");
  Step(3);
  EXPECT_FALSE(Screen()) << "not over the computer";
  UIManager::Instance()->ReturnBeforeUI(E_UiId::Shop);
  Step(2);
  EXPECT_TRUE(Screen());
}

TEST(Activities, AFailedLookUpGivesTheDefault) {
  StartOnDate(0);
  const ActivityMgr& activities = *ActivityMgr::Instance();
  Handle<SevenDayCheckIn> checkIn;
  // The activity exists but is of another type, so the lookup fails and the error names both
  // types.
  EXPECT_FALSE(activities.TryGetActivity(E_ActivityId::PrizeWheel, checkIn));
  EXPECT_THAT(
      test::TakeErrors(),
      testing::ElementsAre(testing::HasSubstr("is PrizeWheelActivityController, but requested SevenDayCheckIn.")));
  EXPECT_FALSE(activities.CheckActivityState(E_ActivityId::Null));
  // The third argument is the default, and it comes back when there is no such data.
  EXPECT_EQ(activities.GetActivityData(E_ActivityId::PrizeWheel, 1, -1.0f), -1);
}

}  // namespace
