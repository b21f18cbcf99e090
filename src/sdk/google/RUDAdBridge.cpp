#include "sdk/google/RUDAdBridge.h"

namespace Vemlo {

const engine::java::Object& RUDAdBridge::Bridge() {
  constexpr const char* className = "com.pardo.sdk.engine.helper.AdBridge";
  if (!bridge) bridge = engine::java::Class::Find(className).CallStaticForObject("getInstance", className);
  return *bridge;
}

}  // namespace Vemlo
