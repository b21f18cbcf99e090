#include "playtest/player/Retries.h"

#include <array>

namespace playtest {
namespace {

using namespace engine;

constexpr std::array names = {"next_day", "step", "aim", "spot", "rack_in_the_way", "rack_spot", "hiring_screen"};
std::array<int, names.size()> counts{};

}  // namespace

void Count(Retry retry) { ++counts.at(static_cast<size_t>(retry)); }

int CountOf(Retry retry) { return counts.at(static_cast<size_t>(retry)); }

JsonObject RetriesReport() {
  JsonObject report;
  for (size_t kind = 0; kind < names.size(); ++kind) report[names[kind]] = counts[kind];
  return report;
}

void AddRetries(const JsonValue& report) {
  for (size_t kind = 0; kind < names.size(); ++kind) {
    if (const auto* count = report[names[kind]].If<int64_t>()) counts[kind] += static_cast<int>(*count);
  }
}

void ForgetRetries() { counts.fill(0); }

}  // namespace playtest
