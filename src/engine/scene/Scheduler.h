#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

// Runs routines and delayed calls, oldest first. The game reaches it through Component.
namespace engine::scheduler {

RoutineHandle Start(Ticket host, Routine routine);
void StopRoutines(Ticket host);

// An interval above 0 repeats the call.
void AddCall(Ticket owner, std::string name, double delay, double interval, std::function<void()> call);
// With no name, all of the owner's.
void CancelCalls(Ticket owner, std::optional<std::string_view> name);

void RunDue();
void RunEndOfFrame();

}  // namespace engine::scheduler
