/*
 * Holds the tasks in one map, moves their counts on as triggers arrive, pays rewards and saves the
 * progress. Initialize comes first: it merges the definitions with the saved progress, then clears
 * the dailies on a new day. From there a trigger goes through UpdateTasksByTriggerID to
 * UpdateTaskProgress, which raises events for the screens, and ClaimTaskReward pays. A daily claim
 * raises DailyTaskRewardClaimed, which feeds back in as a trigger of its own.
 */
#include "liveops/tasks/TaskDataMgr.h"

#include "engine/assets/Asset.h"
#include "engine/text/Json.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

namespace {

constexpr std::string_view TASK_PROGRESS_KEY = "ALL_TASK_PROCESS";
constexpr std::string_view TASK_ALL_DAILY_TASK_REWORD_KEY = "ALL_DAILYTASK_COMPLETE_GET_STATE";
constexpr std::string_view logTitle = "任务管理";
constexpr int dailyGiftEnergy = 5;

struct SavedTaskProgress {
  void Describe(JsonFields& json) {
    json("taskId", taskId)("currentCount", currentCount)("isRewardClaimed", isRewardClaimed)("level", level);
  }

  int taskId = 0;
  int currentCount = 0;
  bool isRewardClaimed = false;
  int level = 1;
};

// AllTaskData and GetTaskById hand out pointers into this map, so an entry must not be removed or
// moved once they are given out.
OrderedMap<int, TaskData> taskDictionary;
bool hasClaimedDailyReward = false;

TaskData* FindTask(int taskId) {
  TaskData* task = taskDictionary.Find(taskId);
  if (!task) GameTool::LogError(logTitle, fmt::format("任务 ID {} 不存在！", taskId));
  return task;
}

std::map<int, SavedTaskProgress> LoadSavedProgress() {
  std::map<int, SavedTaskProgress> saved;
  if (!GameTool::HasKey(TASK_PROGRESS_KEY)) return saved;
  // One unreadable entry or repeated id discards the whole save, so no task starts from half-read
  // progress.
  try {
    for (const auto& one : FromJson<std::vector<SavedTaskProgress>>(GameTool::GetString(TASK_PROGRESS_KEY))) {
      if (!saved.emplace(one.taskId, one).second) throw Error(fmt::format("task {} is saved twice", one.taskId));
    }
  } catch (const Error& error) {
    GameTool::LogError(logTitle, fmt::format("加载任务进度时发生错误: {}", error.what()));
    saved.clear();
  }
  return saved;
}

void UpdateGoal(TaskData& task) {
  // A daily keeps the requiredCount of its definition; so does an achievement without a formula,
  // with a warning.
  if (task.IsDaily() || task.CalculateGoal()) return;
  GameTool::LogWarning(logTitle, fmt::format("没有找到任务类型 {} 的计算公式！", task.functId));
}

void Pay(const Reward& reward, const std::string& reason) {
  if (reward.type == RewardType::San) {
    GameTool::Log(logTitle, fmt::format("发放San值奖励: {}", reward.amount));
    DataManager::AddEnergy(reward.amount, reason);
  } else {
    GameTool::Log(logTitle, fmt::format("发放现金奖励: {}", reward.amount));
    DataManager::AddMoney(static_cast<float>(reward.amount), reason);
  }
}

struct DailyCount {
  int done = 0;
  int total = 0;
};

DailyCount CountDailyTasks() {
  DailyCount count;
  for (const auto& [id, task] : taskDictionary) {
    count.total += task.IsDaily();
    // Each bool adds 0 or 1. A daily at its goal but not yet claimed counts in total, not in done.
    count.done += task.IsDaily() && task.HasReachedGoal() && task.isRewardClaimed;
  }
  if (count.total == 0) GameTool::LogWarning(logTitle, "没有找到任何 Daily 类型的任务！");
  return count;
}

}  // namespace

void TaskDataMgr::Initialize() {
  LoadOrInitializeTasks();
  // Must follow the load: before it the map is empty, and ResetDailyTasks would save an empty list
  // over the progress.
  if (TimeManager::Instance()->FirstTimeEnterGameToday()) ResetDailyTasks();
  // Claiming a daily is itself a trigger, so tasks that listen for DailyTaskBeCompleted advance by
  // one.
  DailyTaskRewardClaimed.Add([] { UpdateTasksByTriggerID(E_TaskTriggerId::DailyTaskBeCompleted, 1); });
}

void TaskDataMgr::LoadOrInitializeTasks() {
  std::map<int, SavedTaskProgress> saved = LoadSavedProgress();
  for (const auto& definition : assets::LoadAll<TaskData>("MissionData"))
    taskDictionary[definition->taskId] = *definition;

  for (auto& [id, task] : taskDictionary) {
    // extract takes the entry out of saved, so what remains after the loop belongs to no task. A
    // rejected or absent entry leaves the task at count 0 and level 1.
    if (const auto progress = saved.extract(id);
        progress && !task.CanReach(progress.mapped().currentCount, progress.mapped().level)) {
      GameTool::LogError(
          logTitle,
          fmt::format("{} holds a count of {} at level {} for task {}, which no play reaches; the task starts again",
                      TASK_PROGRESS_KEY, progress.mapped().currentCount, progress.mapped().level, id));
    } else if (progress) {
      task.currentCount = progress.mapped().currentCount;
      task.isRewardClaimed = progress.mapped().isRewardClaimed;
      task.level = progress.mapped().level;
    } else {
      GameTool::Log(logTitle, fmt::format("添加新任务 {}({})", task.description, id));
    }
    // Comes after the level is restored, because the goal is computed from it and is not saved.
    UpdateGoal(task);
  }
  for (const auto& [id, progress] : saved) {
    GameTool::LogWarning(logTitle, fmt::format("任务 ID {} 不再存在，移除其进度数据.", id));
  }
  hasClaimedDailyReward = GameTool::GetBool(TASK_ALL_DAILY_TASK_REWORD_KEY);
  SaveProgress();
}

void TaskDataMgr::SaveProgress() {
  std::vector<SavedTaskProgress> list;
  // The order of the values is that of SavedTaskProgress's fields.
  for (const auto& [id, task] : taskDictionary)
    list.push_back({id, task.currentCount, task.isRewardClaimed, task.level});
  GameTool::SetString(TASK_PROGRESS_KEY, ToJson(list));
  GameTool::SetBool(TASK_ALL_DAILY_TASK_REWORD_KEY, hasClaimedDailyReward);
}

void TaskDataMgr::ResetDailyTasks() {
  for (auto& [id, task] : taskDictionary) {
    if (!task.IsDaily()) continue;
    task.currentCount = 0;
    task.isRewardClaimed = false;
  }
  // The gift's flag is cleared with the dailies: left set, it would refuse the new day's gift.
  hasClaimedDailyReward = false;
  SaveProgress();
  GameTool::Log(logTitle, "所有 Daily 类型的任务已重置！");
}

void TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId triggerId, int addCount) {
  // An Online trigger in daylight also counts one for ShopOpenTimer. The nested call carries
  // another id, so it goes no deeper.
  if (triggerId == E_TaskTriggerId::Online && TimeManager::Instance()->IsDaylight()) {
    UpdateTasksByTriggerID(E_TaskTriggerId::ShopOpenTimer, 1);
  }
  for (const auto& [id, task] : taskDictionary) {
    if (task.eventListenerType == triggerId) UpdateTaskProgress(id, addCount);
  }
}

void TaskDataMgr::UpdateTaskProgress(int taskId, int increment) {
  TaskData* task = FindTask(taskId);
  if (!task) return;
  // A finished daily that awaits its claim takes no more counts; the event is raised again, with
  // nothing to save.
  if (task->IsDaily() && task->HasReachedGoal() && !task->isRewardClaimed) {
    return EventDispatcher::TriggerEvent(E_MessageType::OnTaskComplete, TaskType::Daily);
  }

  // What an achievement counts beyond its goal carries into its next level.
  const int most = task->IsDaily() ? task->requiredCount : TaskData::mostCount;
  // The sum is taken in 64 bits, then capped: a daily at 3 of 5 with 4 more stops at 5.
  task->currentCount = static_cast<int>(std::min<int64_t>(int64_t{task->currentCount} + increment, most));
  if (task->HasReachedGoal() && !task->isRewardClaimed) {
    EventDispatcher::TriggerEvent(E_MessageType::OnTaskComplete, task->taskType);
  }
  TaskStatusChanged(taskId);
  GameTool::LogWarning(logTitle, fmt::format("任务管理:任务ID【{}】增加任务计数【{}】,当前任务已领取【{}】", taskId,
                                             increment, GameTool::BoolText(task->isRewardClaimed)));
  SaveProgress();
}

bool TaskDataMgr::ClaimTaskReward(int taskId) {
  TaskData* task = FindTask(taskId);
  if (!task) return false;
  if (task->isRewardClaimed || !task->HasReachedGoal()) {
    GameTool::LogWarning(logTitle, fmt::format("任务 ID {} 的奖励已经领取或任务未完成！", taskId));
    return false;
  }

  for (const Reward& reward : task->rewards) Pay(reward, task->IsDaily() ? "mission" : "achievement");
  GameTool::Log(logTitle, fmt::format("任务 ID {} 的奖励已成功领取！", taskId));
  // An achievement goes up a level and keeps its count: with functId 5, a count of 1,500 claims
  // the goal of 300 and already meets the next, 1,200.
  if (task->UpdateLevel()) {
    UpdateGoal(*task);
  } else {
    // Set before the event, since the task screen's listener counts the claimed dailies.
    task->isRewardClaimed = true;
    DailyTaskRewardClaimed();
  }
  GameTool::SdkReport("UI", {{"scene", "task_panel"},
                             {"ui_action", "click_complete"},
                             {"task_type", EnumName(task->taskType)},
                             {"task_id", taskId}});
  SaveProgress();
  return true;
}

bool TaskDataMgr::ClaimAllDailyTaskReward() {
  // 100 needs done equal to total, as the percentage is cut to a whole number. With no dailies it
  // is 0 and the gift is refused.
  if (GetDailyTasksCompletionStatus() < 100 || hasClaimedDailyReward) return false;
  hasClaimedDailyReward = true;
  DataManager::AddEnergy(dailyGiftEnergy, "all_daily_task_complete");
  SaveProgress();
  return true;
}

bool TaskDataMgr::HasClaimedDailyReward() { return hasClaimedDailyReward; }

std::vector<const TaskData*> TaskDataMgr::AllTaskData() {
  std::vector<const TaskData*> all;
  for (const auto& [id, task] : taskDictionary) all.push_back(&task);
  return all;
}

const TaskData* TaskDataMgr::GetTaskById(int taskId) { return FindTask(taskId); }

TaskDataMgr::Status TaskDataMgr::CheckTaskStatus(int taskId) {
  const TaskData* task = FindTask(taskId);
  if (!task) return Status::Unknown;
  if (!task->HasReachedGoal()) return Status::Running;
  return task->isRewardClaimed ? Status::Claimed : Status::Complete;
}

int TaskDataMgr::GetDailyTasksCompletionStatus() {
  const auto [done, total] = CountDailyTasks();
  if (total == 0) return 0;
  const float percent = static_cast<float>(done) / static_cast<float>(total) * 100;
  GameTool::Log(logTitle, done == total ? "所有 Daily 类型的任务均已全部完成并领取了奖励！"
                                        : fmt::format("Daily 类型的任务完成进度: {}%", percent));
  // Cut, not rounded: 2 of 6 gives 33.
  return static_cast<int>(percent);
}

std::string TaskDataMgr::GetDailyTasksCompletionStatusAsString() {
  const auto [done, total] = CountDailyTasks();
  return fmt::format("{}/{}", done, total);
}
