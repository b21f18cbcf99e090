/*
 * Filters the game's log by one switch held in memory and saved under debugLogShowKey. The titled
 * overloads and LogAt build their text and end in the plain overloads, where information and
 * warnings are checked against the switch and errors pass unchecked. Each passes `where` along, so
 * that a line names the place of the original call.
 */
#include "foundation/tools/Logging.h"

#include <fmt/format.h>

#include "foundation/saves/SavedValues.h"

using namespace engine;

namespace GameTool {
namespace {

// Off until SetNeedDebugLogShow is called; a saved switch has no effect before it is handed in
// there.
bool needDebugLogShow = false;

}  // namespace

bool NeedDebugLogShow() { return needDebugLogShow; }

void SetNeedDebugLogShow(bool show) {
  SetBool(debugLogShowKey, show);
  needDebugLogShow = show;
}

std::string TitleFormat(std::string_view title, std::string_view color) {
  return fmt::format("<b><i><color=#{}>{}: </color></i></b>", color, title);
}

void Log(std::string message, Where where) {
  // The message is already built by now, so a caller with costly text should ask NeedDebugLogShow
  // first.
  if (needDebugLogShow) log::Info(std::move(message), where);
}

void LogWarning(std::string message, Where where) {
  if (needDebugLogShow) log::Warning(std::move(message), where);
}

void LogError(std::string message, Where where) { log::Error(std::move(message), where); }

void LogError(const std::exception& error, Where where) { log::Exception(error, where); }

void Log(std::string_view title, std::string_view message, std::string_view color, Where where) {
  // With a Where as the second argument this picks the plain overload, not this one again.
  Log(TitleFormat(title, color).append(message), where);
}

void LogWarning(std::string_view title, std::string_view message, std::string_view color, Where where) {
  LogWarning(TitleFormat(title, color).append(message), where);
}

void LogError(std::string_view title, std::string_view message, std::string_view color, Where where) {
  LogError(TitleFormat(title, color).append(message), where);
}

void LogAt(LogLevel level, std::string_view title, std::string_view message, Where where) {
  switch (level) {
    case LogLevel::Info: return Log(title, message, defaultTitleColor, where);
    case LogLevel::Warning: return LogWarning(title, message, defaultTitleColor, where);
    case LogLevel::Error: return LogError(title, message, defaultTitleColor, where);
  }
}

// Pads an empty text with dashes to the width, so 3 gives three dashes. A negative width would
// make fmt throw, hence the floor of 0.
void LogDivider(int length) { Log(fmt::format("<b><color=#FFD800FF>{:-<{}}</color></b>", "", std::max(length, 0))); }

}  // namespace GameTool
