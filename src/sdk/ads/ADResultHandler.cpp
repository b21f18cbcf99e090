/*
 * Logs each advertisement event before raising it, so that a throwing subscriber still leaves its
 * line.
 */
#include "sdk/ads/ADResultHandler.h"

#include "sdk/DebugLog.h"

namespace Vemlo {

void ADResultHandler::Raise(const engine::Event<>& event, const char* eventName) const {
  DebugLog::Log(handlerName + eventName);
  event.RaiseUnguarded();
}

}  // namespace Vemlo
