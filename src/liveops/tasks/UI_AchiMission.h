#pragma once

#include <array>
#include <vector>

#include "liveops/tasks/TaskData.h"
#include "ui/framework/BaseUI.h"

class TaskItemGrid;

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

// The task screen: the daily tasks with their bar, gift and countdown on one page, the achievements on the other.
class UI_AchiMission : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::AchiMission, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;
  void HideThis() override;
  void AddMessageListener() override;

 private:
  template <class T>
  using ByTaskType = std::array<engine::Handle<T>, 2>;

  void OnUpdate() override;

  bool FindParts();
  void InitTabs();
  bool BuildRows();

  void OnPagesTogSwitch(engine::Toggle& toggle);
  void SetTaskBtnTipsShow(TaskType type);

  void RefreshDailyMissionProcessAndNum();
  void GetOneDayReward();
  void PlayGiftAni(std::string_view clip) const;
  void RefreshGift();

  bool isWired = false;  // Every part was found and the rows were built.
  std::vector<engine::Handle<TaskItemGrid>> allGrids;
  engine::Handle<engine::Text> t_TimeCount;
  engine::Handle<engine::Slider> s_DailyTaskProcess;
  engine::Handle<engine::Text> t_TaskProcessCount;
  engine::Handle<engine::SceneObject> img_GiftLogo;
  ByTaskType<engine::SceneObject> pagesRootObj;
  ByTaskType<engine::SceneObject> pagesContainRootObj;
  ByTaskType<engine::SceneObject> pageToggleTipsRootObj;
};
