/*
 * Links configured buttons to activity screens, shows them as activities switch on and off, and
 * counts down the profit activity's remaining time. OnStart turns the configured list into a map,
 * and the other methods look their button up there, skipping an id that it lacks. The countdown
 * runs locally once a second, and is read anew from ActivityMgr on enabling, on a background
 * change and when the profit activity switches on.
 */
#include "ui/hud/ActivityEnterController.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/activities/ActivityMgr.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(ActivityEnterController);

namespace {

constexpr E_TutorialState lastStepWithoutActivities = E_TutorialState::开始购买商品;
constexpr int secondsLeftIndex = 1;
constexpr char countdownCall[] = "UpdateProfitActivityRestTimer";

E_UiId ScreenOf(E_ActivityId activity) {
  switch (activity) {
    case E_ActivityId::Profit: return E_UiId::ProfitActivity;
    case E_ActivityId::PrizeWheel: return E_UiId::PrizeWheel;
    case E_ActivityId::Task: return E_UiId::AchiMission;
    case E_ActivityId::SevenDayCheckIn: return E_UiId::SevenDayCheckIn;
    // OnShowUI turns NullUI into the HUD, so an activity without a screen here leads there.
    default: return E_UiId::NullUI;
  }
}

}  // namespace

void ActivityButtonPair::Describe(Fields& fields) {
  fields("ActivityID", ActivityID);
  fields("LinkedButton", LinkedButton);
}

void ActivityEnterController::Describe(Fields& fields) {
  fields("_activityButtonConfig", _activityButtonConfig);
  fields("profitActivityRestTimerTxt", profitActivityRestTimerTxt);
}

void ActivityEnterController::OnCreate() {
  // An event that comes before OnStart finds the map empty. Nothing is lost, as ActivityBtnInit
  // asks for the current state of each activity.
  EventDispatcher::AddListener(E_MessageType::OnActivityStateChange, this,
                               &ActivityEnterController::RefreshActivityButtonState);
}

void ActivityEnterController::OnStart() {
  InitializeActivityDictionary();
  ActivityBtnInit();
  EventDispatcher::AddListener(E_MessageType::OnTaskComplete, this, &ActivityEnterController::OnNewTaskComplete);
  GetProfitActivityCountdown();  // A contest may be running already.
}

void ActivityEnterController::InitializeActivityDictionary() {
  // The first button for an id wins, since emplace leaves an existing entry alone. Entries without
  // a button stay out, so the map can be used without null checks.
  for (const auto& [id, button] : _activityButtonConfig) {
    if (!button) {
      log::Error(fmt::format("活动 {} 的按钮未赋值！", EnumName(id)));
    } else if (!m_ActivityButtonDic.emplace(id, button).second) {
      log::Warning(fmt::format("重复的活动ID配置: {}", EnumName(id)));
    }
  }
}

void ActivityEnterController::ActivityBtnInit() {
  for (const auto& [id, button] : m_ActivityButtonDic) {
    button->onClick.Add(this, [this, id] {
      HandleOpenUI(ScreenOf(id));
      SetBtnRedPointShow(id, false);
    });
    button->Object().SetActive(ActivityMgr::Instance()->CheckActivityState(id));
    SetBtnRedPointShow(id, true);
  }
}

void ActivityEnterController::HandleOpenUI(E_UiId openUIid) {
  // Once true this stays true, and the tutorial is not asked again.
  canEnterActivity = canEnterActivity || TutorialManager::Instance()->IsBeyondSomeState(lastStepWithoutActivities);
  if (canEnterActivity) UIManager::Instance()->ShowUI(openUIid);
}

void ActivityEnterController::RefreshActivityButtonState(E_ActivityId id, bool isOn) {
  if (m_ActivityButtonDic.contains(id)) m_ActivityButtonDic[id]->Object().SetActive(isOn);
  if (id == E_ActivityId::Profit && isOn) GetProfitActivityCountdown();
}

void ActivityEnterController::SetBtnRedPointShow(E_ActivityId activityId, bool show) {
  if (!m_ActivityButtonDic.contains(activityId)) return;
  const SceneObject& button = m_ActivityButtonDic[activityId]->Object();
  if (button.ChildCount() > 0) button.Child(0).SetActive(show);
}

void ActivityEnterController::GetProfitActivityCountdown() {
  if (!m_ActivityButtonDic.contains(E_ActivityId::Profit)) return;
  f_ProfitActivityRestTimer = ActivityMgr::Instance()->GetActivityData(E_ActivityId::Profit, secondsLeftIndex, -1.0f);
  // Cancelled before the check for zero, so a finished activity stops the old timer and a fresh
  // reading never leaves two of them counting.
  CancelCalls(countdownCall);
  if (f_ProfitActivityRestTimer <= 0) return;
  // Shown at once, as the first repeated call comes a second later.
  UpdateProfitActivityRestTimer();
  CallRepeatedly(countdownCall, 1, 1, &ActivityEnterController::UpdateProfitActivityRestTimer);
}

void ActivityEnterController::UpdateProfitActivityRestTimer() {
  if (f_ProfitActivityRestTimer < 0 || !profitActivityRestTimerTxt) return;
  // The value is shown and then lowered: from 2 the text goes 2, 1, 0, and the count ends at -1,
  // where the check above stops further changes.
  profitActivityRestTimerTxt->SetText(GameTool::FormatCountDownTimeText(f_ProfitActivityRestTimer--));
}
