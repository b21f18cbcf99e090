#pragma once

#include "engine/core/Log.h"
#include "engine/java/Java.h"

namespace Vemlo {

// Calls the Java side's advertisement bridge, which it fetches at the first call. A broken advertisement must not
// break the game, so every failure is logged as an error and answers false or no text.
class RUDAdBridge {
 public:
  void Call(const std::string& method, const engine::java::Arguments& param = {}) { CallReturn<void>(method, param); }

  template <class Result>
  Result CallReturn(const std::string& method, const engine::java::Arguments& param = {}) {
    try {
      return Bridge().Call<Result>(method, param);
    } catch (const engine::java::JavaError& error) {
      engine::log::Error(error.what());
      return Result();
    }
  }

 private:
  const engine::java::Object& Bridge();

  std::optional<engine::java::Object> bridge;
};

}  // namespace Vemlo
