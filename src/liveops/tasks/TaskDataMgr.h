#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "liveops/tasks/TaskData.h"

// The player's daily tasks and achievements. The rest of the game only feeds triggers; every change is saved at once.
class TaskDataMgr {
 public:
  enum class Status { Unknown = -1, Running, Complete, Claimed };

  // Once in a run, by the day clock. Until then no task listens.
  static void Initialize();
  static void ResetDailyTasks();

  static void UpdateTasksByTriggerID(E_TaskTriggerId triggerId, int addCount);
  static void UpdateTaskProgress(int taskId, int increment = 1);

  // False when the task is not complete, or was claimed today.
  static bool ClaimTaskReward(int taskId);
  // The gift for having claimed every daily task.
  static bool ClaimAllDailyTaskReward();
  static bool HasClaimedDailyReward();

  // The tasks stay where they are for the whole run.
  static std::vector<const TaskData*> AllTaskData();
  // Null, with an error, for an unknown id.
  static const TaskData* GetTaskById(int taskId);
  static Status CheckTaskStatus(int taskId);
  // The daily tasks that are complete and claimed: in percent, and as "2/6".
  static int GetDailyTasksCompletionStatus();
  static std::string GetDailyTasksCompletionStatusAsString();

  // With the task's id, after each change of its progress. A claim raises none.
  static inline engine::Event<int> TaskStatusChanged;
  static inline engine::Event<> DailyTaskRewardClaimed;

 private:
  static void LoadOrInitializeTasks();
  static void SaveProgress();
};
