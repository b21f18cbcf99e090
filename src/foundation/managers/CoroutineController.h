#pragma once

#include "foundation/managers/EngineSingleton.h"

// The host of delayed actions and of routines that must go on while their own object is switched off, or the scene
// changes: `CoroutineController::Instance()->StartRoutine(...)`.
class CoroutineController : public EngineSingleton<CoroutineController> {
 public:
  // With a delay of 0 or less the action never runs.
  void RunDelayed(float delayTime, engine::Callback<> action);
};
