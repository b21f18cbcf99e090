/*
 * Ties one row of scene objects to one task. InitItem comes first: it finds the parts and
 * subscribes to the click and to TaskStatusChanged. RefreshWithTaskInfo then draws the row from
 * the live task data. A click passes through CompleteTheMission to TaskDataMgr, which decides
 * whether to pay, and the row is drawn again.
 */
#include "liveops/tasks/TaskItemGrid.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/tasks/TaskDataMgr.h"

using namespace engine;

Handle<TaskItemGrid> TaskItemGrid::InitItem(const TaskData& task) {
  // Points at the caller's task, not at a copy, so later changes of its progress show at the next
  // refresh.
  thisTask = &task;
  const auto getBtn = GameTool::FindTheChildComponent<Button>(Object(), "can_Get");
  ls_missionTxt = GameTool::FindTheChildComponent<Text>(Object(), "mission.text");
  rewardsCountTxt = GameTool::FindTheChildComponent<Text>(Object(), "rewareCount.txt");
  sanLogoObj = GameTool::FindTheChild(Object(), "rewarelogo.san");
  cashLogoObj = GameTool::FindTheChild(Object(), "rewarelogo.cash");
  btns = GameTool::FindTheChild(Object(), "getBtns");
  initSuccess = getBtn && ls_missionTxt && rewardsCountTxt && sanLogoObj && cashLogoObj && btns;
  // Checked before the listeners are added, so a row that removes itself has not subscribed to
  // anything.
  if (!initSuccess) {
    log::Error("TaskItemGrid 初始化失败！");
    Destroy();
    return nullptr;
  }

  getBtn->onClick.Add(this, &TaskItemGrid::CompleteTheMission);
  ls_missionTxt->SetTable("ItemNameTable");
  ls_missionTxt->SetKey(task.description);
  ls_missionTxt->SetArguments({0, 0});
  TaskDataMgr::TaskStatusChanged.Add(this, &TaskItemGrid::OnTaskStatusChanged);
  return this;
}

void TaskItemGrid::OnTaskStatusChanged(int taskId) {
  if (taskId == thisTask->taskId) RefreshWithTaskInfo();
}

void TaskItemGrid::RefreshWithTaskInfo() {
  if (!initSuccess) return log::Error("无法刷新任务项，因为初始化未成功！");
  ls_missionTxt->SetArguments({thisTask->currentCount, thisTask->requiredCount});
  const Reward reward = FirstReward();
  rewardsCountTxt->SetText(ToText(reward.amount));
  sanLogoObj->SetActive(!thisTask->isRewardClaimed && reward.type == RewardType::San);
  cashLogoObj->SetActive(!thisTask->isRewardClaimed && reward.type == RewardType::Cash);
  RefrshBtnState();
}

void TaskItemGrid::RefrshBtnState() {
  enum View { running, claimable, claimed };
  // claimed is tested first because a claimed daily still has its goal reached. The value is also
  // the child's index: 3 of 5, unclaimed, gives 0.
  const int view = thisTask->isRewardClaimed ? claimed : thisTask->HasReachedGoal() ? claimable : running;
  for (int index = 0; index < btns->ChildCount(); ++index) btns->Child(index).SetActive(index == view);
  if (view >= btns->ChildCount()) log::Warning(fmt::format("无效的任务状态: {}", view));
}

void TaskItemGrid::CompleteTheMission() {
  const auto logProgress = [this] {
    GameTool::Log(fmt::format("{}/{}", thisTask->currentCount, thisTask->requiredCount));
  };
  OnRewardBeTake();
  logProgress();
  const bool paid = TaskDataMgr::ClaimTaskReward(thisTask->taskId);
  logProgress();
  // Needed because the claim itself does not redraw this row. An achievement with functId 5 goes
  // from 350/300 to 350/1200 here.
  RefreshWithTaskInfo();
  if (const Reward reward = FirstReward(); paid && reward.type == RewardType::San) {
    EventDispatcher::TriggerEvent(E_MessageType::OnShowAniGetSan, reward.amount, sanLogoObj->GetRect());
  }
}
