#pragma once

#include "engine/java/Player.h"

namespace Vemlo {

// Calls the running activity's methods by name, with a debug line for each call. Java's failures reach the caller.
class AndroidEnginePlayerInstance {
 public:
  template <class... Parameters>
  void Call(const std::string& methodName, const Parameters&... parameters) const {
    const engine::java::Arguments arguments{parameters...};
    LogCall(methodName, arguments);
    runningActivity.Call(methodName, arguments);
  }

  template <class Result, class... Parameters>
  Result CallReturn(const std::string& methodName, const Parameters&... parameters) const {
    const engine::java::Arguments arguments{parameters...};
    LogCallReturn(methodName, arguments);
    return runningActivity.Call<Result>(methodName, arguments);
  }

  void CallStatic(const std::string& methodName) const;

  static void DebugLog(const std::string& log);

 private:
  static void LogCall(const std::string& methodName, const engine::java::Arguments& arguments);
  static void LogCallReturn(const std::string& methodName, const engine::java::Arguments& arguments);

  engine::java::Object runningActivity = engine::java::CurrentActivity();
};

}  // namespace Vemlo
