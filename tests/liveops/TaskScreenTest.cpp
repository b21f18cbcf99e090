/*
 * Plays the daily tasks and achievements through their screen by tapping, and checks what the
 * player sees and is paid. Progress is put in through TaskDataMgr, a tap claims it, and the result
 * is read from the screen, from DataManager's energy and from the summed reward events. The
 * fixture opens the screen before a test adds progress, so the changes have to reach a screen that
 * is already showing.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Tasks.h"
#include "playtest/player/Touch.h"
#include "support/Fixtures.h"

namespace {

using namespace engine;
using namespace playtest;

class TaskScreen : public testing::Test {
 protected:
  void SetUp() override {
    StartGame({.dataFolder = test::TempFolder()}, PrepareFreePlay);
    AnswerPopups();
    EventDispatcher::AddListener(E_MessageType::OnShowAniGetSan, [this](int amount, auto) { flownIn += amount; });
    Open();
  }

  static void Open() { OpenActivity(E_ActivityId::Task); }
  static Handle<SceneObject> Part(std::string_view path) { return FindShown(path, ShownScreen(E_UiId::AchiMission)); }
  // The wait comes before both readings, so that a bar still moving after a claim has time to
  // settle.
  static std::string Bar() {
    Wait(1.1f);
    return fmt::format("{} {}", Part("LABEL")->GetComponent<Text>()->GetText(),
                       Part("DailyTaskProcess")->GetComponent<Slider>()->Value());
  }

  int flownIn = 0;
};

TEST_F(TaskScreen, TheDailyGiftIsPaidOnceWhenEveryTaskIsClaimedAndReturnsNextDay) {
  for (int id = 1; id <= 6; ++id) TaskDataMgr::UpdateTaskProgress(id, 10000);
  int energy = DataManager::GetCurrentEnergy();
  Tap(Part("Logo-R"));
  EXPECT_EQ(DataManager::GetCurrentEnergy(), energy);
  Tap(Part("can_Get"));
  EXPECT_EQ(flownIn, 2);
  // One claim of six is 16.67 per cent, which the bar gives as the whole number 16.
  EXPECT_EQ(Bar(), "1/6 16");
  for (int left = 5; left > 0; --left) Tap(Part("can_Get"));
  EXPECT_FALSE(Part("can_Get"));
  EXPECT_EQ(Bar(), "6/6 100");

  // Read afresh after the six claims, so that the difference of 5 below is the gift alone, paid
  // once for two taps.
  energy = DataManager::GetCurrentEnergy();
  Tap(Part("Logo-R"));
  TapAt(Part("Logo-R")->GetRect()->WorldCenter());  // Again, as it opens.
  EXPECT_EQ(DataManager::GetCurrentEnergy(), energy + 5);
  Wait(2);
  EXPECT_FALSE(Part("Logo-R"));

  Tap(Part("close.btn"));
  TaskDataMgr::ResetDailyTasks();
  Open();
  EXPECT_EQ(Bar(), "0/6 0");
  EXPECT_EQ(Part("Logo-R/Box")->LocalScale(), Vec3(1));
}

TEST_F(TaskScreen, AClaimThatTheResetOvertookShowsNoReward) {
  TaskDataMgr::UpdateTaskProgress(1, 2);
  // The reset takes the finished task back while the screen stays open, so the tap that follows
  // claims something that is no longer due.
  TaskDataMgr::ResetDailyTasks();
  Tap(Part("can_Get"));
  EXPECT_EQ(flownIn, 0);
  EXPECT_FALSE(Part("can_Get"));
}

TEST_F(TaskScreen, AnAchievementLightsItsTabAndPaysOnceForEachGoal) {
  const TaskData& sales = *TaskDataMgr::GetTaskById(102);
  // A copy, because sales refers to the live task, whose requiredCount moves on to the next goal
  // with the claim.
  const int goal = sales.requiredCount;
  EXPECT_FALSE(FindShown("Activities/Task/Dot"));
  TaskDataMgr::UpdateTaskProgress(sales.taskId, goal);
  EXPECT_TRUE(FindShown("Activities/Task/Dot"));
  EXPECT_TRUE(Part("achievements/Tips"));
  Tap(Part("achievements"));
  EXPECT_FALSE(Part("achievements/Tips"));

  const int energy = DataManager::GetCurrentEnergy();
  SceneObject& row = Part("ItemContent")->Child(2);
  Tap("can_Get", row);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), energy + 5);
  EXPECT_FALSE(FindShown("can_Get", row));
  // The count carries over: the row shows the old goal as progress towards the new one.
  EXPECT_EQ(FindShown("mission.text", row)->GetComponent<Text>()->GetText(),
            fmt::format("Customers served ({}/{})", goal, sales.requiredCount));
}

}  // namespace
