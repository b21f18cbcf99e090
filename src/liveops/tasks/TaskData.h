#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

enum class TaskType { Daily, InfiniteAchievement };

enum class RewardType {
  Cash,
  San,  // energy
};

enum class E_TaskTriggerId {
  Null,
  OpenTheDoor,
  CashCounter,
  PurchaseItems,
  Online,
  Profit,
  DailyTaskBeCompleted,
  OnLevelUp,
  GameDay,
  ShopOpenTimer,
  OnTrashDisposals,
  MoneyCost,
  EnergyCost,
  OnWatchRewardAD,
};

struct Reward {
  void Describe(engine::Fields& fields);

  RewardType type = RewardType::Cash;
  int amount = 0;
};

// One task, as MissionData defines it, with the player's progress. A daily task starts again each day; an achievement
// gets a higher goal each time that its reward is taken.
struct TaskData {
  static constexpr std::string_view extension = ".task.yaml";
  void Describe(engine::Fields& fields);

  bool IsDaily() const { return taskType == TaskType::Daily; }
  bool HasReachedGoal() const { return currentCount >= requiredCount; }
  // Only an achievement has levels.
  bool UpdateLevel();
  // An achievement's goal, from its level. False when its functId has no formula.
  bool CalculateGoal();
  // Whether play can have brought this task to that count and level.
  bool CanReach(int savedCount, int savedLevel) const;

  // No count gets further: that is one a second, day and night, for thirty years.
  static constexpr int mostCount = 1'000'000'000;
  // The slowest achievement, the shop level's, rises once for every five levels of the shop, which stops at 100,000.
  // A million is beyond every one, and keeps every goal well inside 64 bits.
  static constexpr int mostLevel = 1'000'000;

  int taskId = 0;
  TaskType taskType = TaskType::Daily;
  std::string description;  // A key of "ItemNameTable"; {0} is the count and {1} the goal.
  int functId = 0;          // Which formula gives an achievement's goal.
  std::vector<Reward> rewards;
  int requiredCount = 0;
  E_TaskTriggerId eventListenerType = E_TaskTriggerId::Null;

  int currentCount = 0;
  bool isRewardClaimed = false;
  int level = 1;

 private:
  bool HasFormula() const;
};
