/*
 * Copies each log entry into memory once WatchLog has been called, with failures also in a list of
 * their own.
 */
#include "support/LogWatch.h"

#include <utility>

#include "engine/core/Callback.h"

namespace test {
namespace {

std::vector<std::string> errors;
std::vector<std::string> lines;

}  // namespace

void WatchLog() {
  engine::log::Written().Add([](const engine::LogEntry& entry) {
    lines.push_back(engine::WithoutRichText(entry.text));
    if (entry.IsFailure()) errors.push_back(lines.back());
  });
}

// Leaves an empty list behind, so no error is reported twice.
std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

const std::vector<std::string>& LoggedLines() { return lines; }

}  // namespace test
