/*
 * Turns an achievement's level into its goal and judges whether saved progress is possible.
 * functId picks one of nine formulas by its place in goalFormulas, so their order is tied to the
 * task assets. After a claim TaskDataMgr calls UpdateLevel, then CalculateGoal; a daily task keeps
 * the goal of its definition.
 */
#include "liveops/tasks/TaskData.h"

#include "engine/assets/Asset.h"
#include "foundation/player/DataManager.h"

ENGINE_ASSET(TaskData);

namespace {

// Wide, so that a damaged level cannot overflow.
using Count = int64_t;

Count CalculateSalesTask(Count level) { return 5 * level; }
Count CalculateTotalDayTimesTask(Count level) { return 6 * level + level / 3 * (level + 5); }
Count CalculateTotalCashTimesTask(Count level) { return 2 * level * (10 * level + 20); }
Count CalculateTotalBuyTimesTask(Count level) { return 2 * level * (9 * level + 8); }
// Integer division drops the units before 5 is added: level 2 gives 12 / 10 * 10 + 5 = 15, level 3
// gives 25.
Count CalculateTotalOpenTimeTask(Count level) { return level * (level + 4) / 10 * 10 + 5; }
Count CalculateTotalProfitTask(Count level) { return 300 * level * level; }
Count CalculateTotalTrashTimesTask(Count level) { return 2 * ((17 * level + 16) * level / 2); }
Count CalculateTotalCostMoneyTask(Count level) { return 14 * level * (8 * level - 8) + 200; }
Count CalculateTotalCostEnergyTask(Count level) { return (2 * level - 2) * (level + 5) + 20; }

// By functId.
constexpr std::array goalFormulas = {
    CalculateSalesTask,           CalculateTotalDayTimesTask,  CalculateTotalCashTimesTask,
    CalculateTotalBuyTimesTask,   CalculateTotalOpenTimeTask,  CalculateTotalProfitTask,
    CalculateTotalTrashTimesTask, CalculateTotalCostMoneyTask, CalculateTotalCostEnergyTask};

constexpr int shopLevelFormula = 0;
constexpr int shopLevelReward = 2;

}  // namespace

void Reward::Describe(engine::Fields& fields) {
  fields("type", type);
  fields("amount", amount);
}

void TaskData::Describe(engine::Fields& fields) {
  fields("taskId", taskId);
  fields("taskType", taskType);
  fields("description", description);
  fields("functId", functId);
  fields("rewards", rewards);
  fields("requiredCount", requiredCount);
  fields("eventListenerType", eventListenerType);
}

bool TaskData::UpdateLevel() {
  if (IsDaily()) return false;
  ++level;
  return true;
}

bool TaskData::HasFormula() const { return functId >= 0 && functId < std::ssize(goalFormulas); }

// The goal of the level below must be within mostCount. With functId 5, level 1826 passes because
// 300 * 1825 * 1825 is 999,187,500; level 1827 fails.
bool TaskData::CanReach(int savedCount, int savedLevel) const {
  if (savedCount < 0 || savedCount > mostCount || savedLevel < 1 || savedLevel > mostLevel) return false;
  // Each level is earned by claiming the goal of the one below it.
  return IsDaily() || !HasFormula() || savedLevel == 1 || goalFormulas[functId](savedLevel - 1) <= mostCount;
}

bool TaskData::CalculateGoal() {
  if (!HasFormula()) return false;
  // A goal beyond what any count reaches is the end of the achievement.
  requiredCount = static_cast<int>(std::min<Count>(goalFormulas[functId](level), Count{mostCount} + 1));
  // This formula's count is read from DataManager and replaces the saved one. at(0) throws if such
  // a task has no reward.
  if (functId == shopLevelFormula) {
    currentCount = DataManager::GetCurrentLevel();
    rewards.at(0).amount = shopLevelReward;
  }
  return true;
}
