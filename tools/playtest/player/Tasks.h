#pragma once

#include "liveops/activities/ActivityId.h"

// The HUD's activity buttons and the task screen, by touches.
namespace playtest {

// The activity has to be running.
void OpenActivity(E_ActivityId id);
// Takes every task's reward that is due, and the daily gift. It opens nothing when there is none.
void ClaimTasks();

}  // namespace playtest
