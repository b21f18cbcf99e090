#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;   // May hold rich-text tags.
  std::string trace;  // The place in the code that it came from.

  bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

template <class... Args>
class Event;

// Lines go to standard error, without their rich-text tags, and then to the subscribers.
namespace log {

using Where = std::source_location;

void Write(LogType type, std::string text, Where where = Where::current());
inline void Info(std::string text, Where where = Where::current()) { Write(LogType::Log, std::move(text), where); }
inline void Warning(std::string text, Where where = Where::current()) {
  Write(LogType::Warning, std::move(text), where);
}
inline void Error(std::string text, Where where = Where::current()) { Write(LogType::Error, std::move(text), where); }
void Exception(const std::exception& error, Where where = Where::current());

// A subscriber may log; its line is delivered after the current one.
Event<const LogEntry&>& Written();

}  // namespace log

// Runs `call`. An error is logged as an exception and ends only that call, which then answers false.
template <class Call>
bool Guarded(Call&& call, log::Where where = log::Where::current()) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    log::Exception(error, where);
    return false;
  }
}

// Removes the tags b, i, size and color.
std::string WithoutRichText(std::string_view text);

}  // namespace engine
