/*
 * Opens an activity from the HUD and collects task rewards, touching nothing unless the task data
 * shows one that is due.
 */
#include "playtest/player/Tasks.h"

#include "liveops/tasks/TaskDataMgr.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"

namespace playtest {

void OpenActivity(E_ActivityId id) {
  WaitForControls();
  Tap("Activities/" + engine::EnumName(id));
  Step();
}

void ClaimTasks() {
  const auto isDue = [](const TaskData* task) { return task->HasReachedGoal() && !task->isRewardClaimed; };
  if (std::ranges::none_of(TaskDataMgr::AllTaskData(), isDue)) return;

  OpenActivity(E_ActivityId::Task);
  const auto screen = ShownScreen(E_UiId::AchiMission);
  // Each claim is looked up afresh after the last tap, until the tab shows none; a tab without any
  // is simply passed over.
  for (const char* tab : {"achievements", "daily"}) {
    Tap(tab, screen);
    while (const auto claim = FindShown("can_Get", screen)) Tap(claim);
  }
  if (const auto gift = FindShown("Logo-R", screen)) Tap(gift);
  Tap("close.btn", screen);
}

}  // namespace playtest
