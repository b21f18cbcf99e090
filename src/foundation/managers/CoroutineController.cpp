/*
 * Hands a delayed action to the engine's timer; a caller that may have no delay must run the
 * action itself.
 */
#include "foundation/managers/CoroutineController.h"

ENGINE_COMPONENT(CoroutineController);

void CoroutineController::RunDelayed(float delayTime, engine::Callback<> action) {
  if (delayTime > 0) CallLater("RunDelayed", delayTime, std::move(action));
}
