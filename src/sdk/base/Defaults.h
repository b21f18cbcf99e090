#pragma once

#include <fmt/format.h>

#include "sdk/Callbacks.h"
#include "sdk/DebugLog.h"
#include "sdk/VemloJson.h"

// What a channel does where it can do nothing: it says no to a query, ignores an action, and calls the failure
// callback of an operation that has one, so that the game's flows always end. Each writes one debug line with the
// operation's name and the arguments that it is given.
namespace Vemlo::defaults {

inline constexpr const char* noSupport = "no support";
inline constexpr const char* notSupport = "not support";

template <class... Arguments>
void Note(std::string_view operation, std::string_view marker, const Arguments&... arguments) {
  if (!DebugLog::LOG_MODE) return;
  std::string line = fmt::format("[BaseSdk] {} {}", operation, marker);
  try {
    (line.append(" ").append(VemloJson::ToJson(arguments)), ...);
  } catch (const engine::JsonError& error) {
    line += error.what();  // Switching the log on must not make a call fail.
  }
  DebugLog::Log(line);
}

template <class Value>
Value Result(std::string_view operation, Value value) {
  Note(operation, "result：", value);
  return value;
}

inline bool No(std::string_view operation) {
  Note(operation, "默认返回:false");
  return false;
}

void Nothing(std::string_view operation, const auto&... arguments) { Note(operation, "空实现！", arguments...); }

void NotImplemented(std::string_view operation, const auto&... arguments) { Note(operation, "未实现！", arguments...); }

void Fail(std::string_view operation, const auto& fail, const auto&... reason) {
  Note(operation, "触发失败回调", reason...);
  fail(reason...);
}

}  // namespace Vemlo::defaults
