/*
 * Builds a row per task from a template, shows one page at a time by tab, and keeps the daily bar
 * and gift in step with TaskDataMgr. UIInit finds the parts, then sets up the tabs and rows that
 * rest on them, and records in isWired whether the bar, gift and countdown can be used. After
 * that, daily claims reach the bar through DailyTaskRewardClaimed, finished tasks light a tab's
 * dot, and ShowUI redraws rows, bar and gift.
 */
#include "liveops/tasks/UI_AchiMission.h"

#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "liveops/tasks/TaskItemGrid.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_AchiMission);

namespace {

constexpr float barSeconds = 1;
constexpr double giftOpeningSeconds = 2;

// The order of TaskType is the index into the ByTaskType arrays: Daily 0, InfiniteAchievement 1.
size_t PageOf(TaskType type) { return static_cast<size_t>(type); }

}  // namespace

void UI_AchiMission::UIInit() {
  const bool partsFound = FindParts();
  InitTabs();
  // BuildRows stands first so that it runs even when a part is missing.
  isWired = BuildRows() && partsFound;
  if (isWired) {
    img_GiftLogo->GetComponent<Button>()->onClick.Add(this, &UI_AchiMission::GetOneDayReward);
    s_DailyTaskProcess->SetMinValue(0);
    s_DailyTaskProcess->SetMaxValue(100);
    RefreshDailyMissionProcessAndNum();
    BindButton("close.btn", {this, &UI_AchiMission::HideThis});
  } else {
    GameTool::LogError("任务成就界面：我去！组件都没找到？");
  }
  BaseUI::UIInit();
}

bool UI_AchiMission::FindParts() {
  pagesRootObj = {FindObject("missionPage"), FindObject("achievementPage")};
  for (size_t page = 0; page < pagesRootObj.size(); ++page) {
    if (pagesRootObj[page]) pagesContainRootObj[page] = GameTool::FindTheChild(*pagesRootObj[page], "ItemContent");
  }
  t_TimeCount = Find<Text>("TimeCount");
  s_DailyTaskProcess = Find<Slider>("DailyTaskProcess");
  // The label and the gift are looked up beneath the bar, so without it the search ends.
  if (!s_DailyTaskProcess) return false;

  const SceneObject& bar = s_DailyTaskProcess->Object();
  t_TaskProcessCount = GameTool::FindTheChildComponent<Text>(bar, "LABEL");
  img_GiftLogo = GameTool::FindTheChild(bar, "Logo-R");
  return t_TimeCount && t_TaskProcessCount && img_GiftLogo && img_GiftLogo->GetComponent<Button>() &&
         GameTool::FindTheChildComponent<Text>(bar, "ondaycangetsan.txt");
}

void UI_AchiMission::InitTabs() {
  const auto tabs = Object().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
  for (size_t page = 0; page < std::min(tabs.size(), pagesRootObj.size()); ++page) {
    const Handle<Toggle> tab = tabs[page];
    pageToggleTipsRootObj[page] = GameTool::FindTheChild(tab->Object(), "Tips");
    // Added before SetOn, so that a change raised there already switches the pages.
    tab->onValueChanged.Add(this, [this, tab](bool isOn) {
      if (isOn) OnPagesTogSwitch(*tab);
    });
    tab->SetOn(page == 0);
  }
}

bool UI_AchiMission::BuildRows() {
  try {
    // The first child of the daily page's content is the template for both pages; it is destroyed
    // once the copies exist. A row that fails InitItem is left out of allGrids without failing the
    // screen.
    SceneObject& rowTemplate = pagesContainRootObj[PageOf(TaskType::Daily)]->Child(0);
    for (const TaskData* task : TaskDataMgr::AllTaskData()) {
      SceneObject& row = rowTemplate.Instantiate(pagesContainRootObj[PageOf(task->taskType)]);
      if (const auto grid = row.AddComponent<TaskItemGrid>().InitItem(*task)) allGrids.push_back(grid);
    }
    rowTemplate.Destroy();
    return true;
  } catch (const std::exception& error) {
    GameTool::LogError(fmt::format("任务信息初始化失败: {}", error.what()));
    return false;
  }
}

void UI_AchiMission::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::OnTaskComplete, this, &UI_AchiMission::SetTaskBtnTipsShow);
  // The refresh uses the slider unchecked, hence the guard; the dot's handler tests its own
  // handle. UIInit must have set isWired by now.
  if (isWired) TaskDataMgr::DailyTaskRewardClaimed.Add(this, &UI_AchiMission::RefreshDailyMissionProcessAndNum);
}

void UI_AchiMission::ShowUI() {
  BaseUI::ShowUI();
  for (const auto& grid : allGrids) grid->RefreshWithTaskInfo();
  if (!isWired) return;
  // The daily reset sends no word, so it may have come since the last show.
  RefreshDailyMissionProcessAndNum();
  RefreshGift();
}

void UI_AchiMission::HideThis() {
  BaseUI::HideThis();
  GameTool::SdkInter("close_activity", E_ADPos::关闭活动);
}

void UI_AchiMission::OnUpdate() {
  if (isWired) t_TimeCount->SetText(TimeManager::GetTimeUntilLocalFourAM());
}

void UI_AchiMission::OnPagesTogSwitch(Toggle& toggle) {
  // The tab's place among its siblings is the page number, so the tabs must come first under their
  // parent, in page order.
  const size_t chosen = toggle.Object().SiblingIndex();
  for (size_t page = 0; page < pagesRootObj.size(); ++page) {
    if (pagesRootObj[page]) pagesRootObj[page]->SetActive(page == chosen);
  }
  toggle.Object().Child(1).SetActive(false);
}

void UI_AchiMission::SetTaskBtnTipsShow(TaskType type) {
  if (const auto dot = pageToggleTipsRootObj[PageOf(type)]) dot->SetActive(true);
}

void UI_AchiMission::RefreshDailyMissionProcessAndNum() {
  Slider& bar = *s_DailyTaskProcess;
  // Ends a tween still running, so that two do not drive the bar at once. From 2 of 6 to 3 of 6 it
  // then slides from 33 to 50.
  tween::Complete(bar);
  const auto percent = static_cast<float>(TaskDataMgr::GetDailyTasksCompletionStatus());
  tween::Value(bar, bar.Value(), percent, barSeconds, std::bind_front(&Slider::SetValue, &bar)).Eased(Ease::InOutQuad);
  t_TaskProcessCount->SetText(TaskDataMgr::GetDailyTasksCompletionStatusAsString());
}

void UI_AchiMission::GetOneDayReward() {
  if (TaskDataMgr::HasClaimedDailyReward()) return;
  if (!TaskDataMgr::ClaimAllDailyTaskReward()) return PlayGiftAni("DailyTaskGift_Can'tGet");
  PlayGiftAni("DailyTaskGift_Get");
  // The gift stays for two seconds after the claim; a click in that time returns at the first
  // check, as the claim is already recorded.
  CallLater("SetGiftBoxHide", giftOpeningSeconds, &UI_AchiMission::RefreshGift);
}

void UI_AchiMission::PlayGiftAni(std::string_view clip) const {
  const auto animation = img_GiftLogo->GetComponent<Animation>();
  if (animation && !animation->IsPlaying()) animation->Play(clip);
}

void UI_AchiMission::RefreshGift() { img_GiftLogo->SetActive(!TaskDataMgr::HasClaimedDailyReward()); }
