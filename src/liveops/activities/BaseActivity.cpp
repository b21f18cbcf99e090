/*
 * Titles an activity's log lines with its ID and announces its running state.
 */
#include "liveops/activities/BaseActivity.h"

#include "foundation/events/EventDispatcher.h"

using namespace engine;

void BaseActivity::ActivityLog(std::string_view message, LogLevel level, log::Where where) const {
  GameTool::LogAt(level, fmt::format("Activity：{}", EnumName(ID)), message, where);
}

bool BaseActivity::SetRunning(bool running) {
  // Set before the event, so that a listener asking OnActivityState gets the new answer.
  onActivityState = running;
  EventDispatcher::TriggerEvent(E_MessageType::OnActivityStateChange, ID, running);
  return onActivityState;
}
