#pragma once

#include "engine/scene/Component.h"
#include "liveops/tasks/TaskData.h"

namespace engine {
class Text;
}

// One task's row on the task screen: what to do, how far it is, its reward, and the button that claims it.
class TaskItemGrid : public engine::Component {
 public:
  // Absent when the row lacks a part; the component then removes itself.
  engine::Handle<TaskItemGrid> InitItem(const TaskData& task);
  void RefreshWithTaskInfo();

  TaskType ItemType() const { return thisTask->taskType; }

  // Runs before each claim.
  engine::Callback<> OnRewardBeTake;

 private:
  void OnTaskStatusChanged(int taskId);
  void RefrshBtnState();
  void CompleteTheMission();
  Reward FirstReward() const { return thisTask->rewards.empty() ? Reward() : thisTask->rewards.front(); }

  const TaskData* thisTask = nullptr;
  engine::Handle<engine::Text> ls_missionTxt;
  engine::Handle<engine::Text> rewardsCountTxt;
  engine::Handle<engine::SceneObject> sanLogoObj;
  engine::Handle<engine::SceneObject> cashLogoObj;
  engine::Handle<engine::SceneObject> btns;  // Its children are the views: running, claimable, claimed.
  bool initSuccess = false;
};
