/*
 * Checks the rules of tasks directly on TaskDataMgr, without a screen: how goals grow, what a
 * claim pays, what the save keeps and which triggers count. Progress comes in by task id or by
 * trigger, and one trigger can feed several tasks at once. A daily task stops at its goal and is
 * claimed once, while an achievement keeps its count and moves up a level with each claim.
 */
#include "engine/store/Store.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/ShopDay.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

namespace {

using namespace playtest;

constexpr int serveDaily = 2;
constexpr int salesAchievement = 102;
constexpr int playDaily = 6;
constexpr int openMinutesAchievement = 104;

TEST(Tasks, GoalsGrowByTheirFormulas) {
  // One row for each functId, one column for each level in turn. The row at index 5, for example,
  // is 300 times the square of the column's number: 300 * 1 = 300, 300 * 4 = 1200, 300 * 9 = 2700.
  const std::vector<std::vector<int>> goals = {
      {5, 10, 15, 20, 25, 30},       {6, 12, 26, 33, 40, 58},           {60, 160, 300, 480, 700, 960},
      {34, 104, 210, 352, 530, 744}, {5, 15, 25, 35, 45, 65},           {300, 1200, 2700, 4800, 7500, 10800},
      {32, 100, 200, 336, 504, 708}, {200, 424, 872, 1544, 2440, 3560}, {20, 34, 52, 74, 100, 130}};
  for (int formula = 0; formula < std::ssize(goals); ++formula) {
    TaskData task{.taskType = TaskType::InfiniteAchievement, .functId = formula, .rewards = {{}}};
    for (const int goal : goals[formula]) {
      // The goal is worked out for the current level, so it has to be calculated again after each
      // UpdateLevel.
      ASSERT_TRUE(task.CalculateGoal());
      EXPECT_EQ(task.requiredCount, goal) << "formula " << formula << ", level " << task.level;
      task.UpdateLevel();
    }
  }
}

TEST(Tasks, ClaimsPayOnceAndSurviveARestart) {
  const RunSettings settings{.dataFolder = test::TempFolder()};
  // The first session runs in a process of its own, so nothing in memory reaches the second one.
  // What StartGame finds below can only come from the shared data folder.
  InOwnProcess([&] {
    StartGame(settings);
    Expect(!TaskDataMgr::ClaimTaskReward(serveDaily), "no reward before the goal");
    // One trigger feeds both tasks: the daily one stops at 15, the achievement counts all 75.
    TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::CashCounter, 75);
    Expect(TaskDataMgr::ClaimTaskReward(serveDaily) && TaskDataMgr::ClaimTaskReward(salesAchievement), "both rewards");
    Step();
    return nullptr;
  });

  StartGame(settings);
  EXPECT_FALSE(TaskDataMgr::ClaimTaskReward(serveDaily));
  // The two refusals differ. The daily task is saved as claimed, whereas the achievement is saved
  // as unclaimed at level 2, where a count of 75 is not enough.
  EXPECT_FALSE(TaskDataMgr::ClaimTaskReward(salesAchievement));
  EXPECT_EQ(DataManager::GetCurrentMoney(), 45);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 55);
  EXPECT_EQ(TaskDataMgr::GetDailyTasksCompletionStatusAsString(), "1/6");
  EXPECT_THAT(
      engine::store::GetString("ALL_TASK_PROCESS"),
      testing::AllOf(testing::HasSubstr(R"({"taskId":2,"currentCount":15,"isRewardClaimed":true,"level":1})"),
                     testing::HasSubstr(R"({"taskId":102,"currentCount":75,"isRewardClaimed":false,"level":2})")));
}

TEST(Tasks, TheDailyGiftNeedsEveryClaimAndComesOnce) {
  // The save is broken JSON. Loading it logs exactly one error, and the tasks remain usable for
  // the rest of the test.
  StartGame({.dataFolder = test::TempFolder()}, [] { engine::store::SetString("ALL_TASK_PROCESS", "[{]"); });
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("加载任务进度时发生错误")));

  for (const TaskData* task : TaskDataMgr::AllTaskData()) {
    if (!task->IsDaily()) continue;
    // Asked before each claim, so the gift is also refused when just one daily task is left.
    EXPECT_FALSE(TaskDataMgr::ClaimAllDailyTaskReward());
    TaskDataMgr::UpdateTaskProgress(task->taskId, task->requiredCount);
    EXPECT_TRUE(TaskDataMgr::ClaimTaskReward(task->taskId));
  }
  // Taken after the tasks have paid their own rewards, so that the 5 below belongs to the gift.
  const int before = DataManager::GetCurrentEnergy();
  EXPECT_TRUE(TaskDataMgr::ClaimAllDailyTaskReward());
  EXPECT_FALSE(TaskDataMgr::ClaimAllDailyTaskReward());
  EXPECT_EQ(DataManager::GetCurrentEnergy(), before + 5);
}

TEST(Tasks, AGoneTaskIsForgottenAndADailyTaskStopsAtItsGoal) {
  constexpr int daysAchievement = 101;
  StartGame({.dataFolder = test::TempFolder()}, [] {
    PrepareFreePlay();
    engine::store::SetString("ALL_TASK_PROCESS",
                             R"([{"taskId":999,"currentCount":4,"isRewardClaimed":false,"level":3},)"
                             R"({"taskId":101,"currentCount":7,"isRewardClaimed":false,"level":2}])");
  });
  // The prepared save did contain 999, so the start must have written the progress again without
  // it.
  EXPECT_THAT(engine::store::GetString("ALL_TASK_PROCESS"), testing::Not(testing::HasSubstr(R"("taskId":999)")));
  const TaskData& days = *TaskDataMgr::GetTaskById(daysAchievement);
  // The save holds a count and a level but no goal: 12 is worked out from level 2 while loading.
  EXPECT_EQ(std::tuple(days.currentCount, days.level, days.requiredCount), std::tuple(7, 2, 12));

  std::vector<TaskType> completed;
  EventDispatcher::AddListener(E_MessageType::OnTaskComplete, [&](TaskType type) { completed.push_back(type); });
  int changes = 0;
  TaskDataMgr::TaskStatusChanged.Add([&](int) { ++changes; });
  // The daily goal is 15. The 14 changes both tasks, the 3 changes both again with the daily count
  // held at 15 instead of 17, and the 1 changes only the achievement: 2 + 2 + 1 = 5 changes.
  for (const int checkouts : {14, 3, 1}) TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::CashCounter, checkouts);
  EXPECT_EQ(TaskDataMgr::GetTaskById(serveDaily)->currentCount, 15);
  EXPECT_THAT(completed, testing::ElementsAre(TaskType::Daily, TaskType::Daily));
  EXPECT_EQ(changes, 5) << "the achievement three times, the daily task until its goal";
}

TEST(Tasks, AMinuteOfPlayCountsAsOpenOnlyWhileTheShopIs) {
  StartGame({.dataFolder = test::TempFolder()}, PrepareFreePlay);
  const auto counts = [] {
    return std::pair(TaskDataMgr::GetTaskById(playDaily)->currentCount,
                     TaskDataMgr::GetTaskById(openMinutesAchievement)->currentCount);
  };
  const auto before = counts();
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::Online, 2);
  EXPECT_EQ(counts(), std::pair(before.first + 2, before.second));

  OpenShop();
  // Counted again, so that anything OpenShop itself adds stays out of the comparison. The same
  // step of 2 then adds 2 to the daily task and 1 to the achievement.
  const auto opened = counts();
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::Online, 2);
  EXPECT_EQ(counts(), std::pair(opened.first + 2, opened.second + 1));
}

}  // namespace
