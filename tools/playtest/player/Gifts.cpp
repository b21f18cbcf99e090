/*
 * Plays the wheel and the check-in by touch and tells the outcome from what is on show afterwards.
 */
#include "playtest/player/Gifts.h"

#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Tasks.h"
#include "playtest/player/Touch.h"

namespace playtest {

using namespace engine;

bool SpinWheel(bool isFree) {
  const Handle<SceneObject> screen = ShownScreen(E_UiId::PrizeWheel);
  const auto isAtRest = [&] { return !FindShown("Spinning", screen); };
  Tap(isFree ? "free.btn" : "spin.btn", screen);
  // A wheel at rest right after the tap has not started, which is how a refusal shows; waiting for
  // it to rest would mistake that for a finished spin.
  if (isAtRest()) return false;
  WaitUntil("the wheel to stop", isAtRest);
  return true;
}

void TakeFreeSpin() {
  Handle<PrizeWheelActivityController> wheel;
  ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, wheel);
  if (!wheel->CanFreeSpin() || wheel->RestCount() <= 0) return;
  OpenActivity(E_ActivityId::PrizeWheel);
  SpinWheel(true);
  Tap("back.btn", ShownScreen(E_UiId::PrizeWheel));
}

void CheckIn() {
  if (const auto take = FindShown("get.btn", ShownScreen(E_UiId::SevenDayCheckIn))) Tap(take);
  // Looked up afresh, as taking the gift may have closed the screen or led elsewhere.
  if (const auto screen = ShownScreen(E_UiId::SevenDayCheckIn)) return Tap("back.btn", screen);
  CloseComputer();  // The second day leads there.
}

}  // namespace playtest
