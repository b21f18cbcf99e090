/*
 * Plays a scenario twice with the same options and compares the two saves, so that anything which
 * makes play differ between equal runs shows up as a named key. Each run gets an empty folder, and
 * its save is loaded once its process is done.
 */
#include <fmt/format.h>

#include "engine/store/SaveFile.h"
#include "playtest/scenarios/Scenario.h"

namespace playtest {
namespace {

using namespace engine;

std::string Show(const store::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// The first key at which the two differ, with what each holds there.
std::optional<std::string> FirstDifference(const store::Values& first, const store::Values& second) {
  // Walks both saves in key order. At the first unequal keys the smaller one is missing from the
  // other save: with a, c against a, b, it is b.
  auto one = first.begin(), other = second.begin();
  for (; one != first.end() && other != second.end(); ++one, ++other) {
    if (one->first != other->first) {
      const std::string& missing = one->first < other->first ? one->first : other->first;
      return fmt::format("\"{}\" is in one save only", missing);
    }
    if (one->second != other->second) {
      return fmt::format("\"{}\" is {} once and {} the other time", one->first, Show(one->second), Show(other->second));
    }
  }
  if (one != first.end()) return fmt::format("\"{}\" is in the first save only", one->first);
  if (other != second.end()) return fmt::format("\"{}\" is in the second save only", other->first);
  return std::nullopt;
}

}  // namespace

void PlayTwice(Scenario scenario, Options options, JsonObject& report) {
  // The folders last until the function ends, also by a throw, so both saves can be read before
  // they are removed.
  const ScratchFolder folders[2];
  store::Values saves[2];
  for (int run = 0; run < 2; ++run) {
    options.run.dataFolder = folders[run].path;
    report = InOwnProcess([&] {
               JsonObject own;
               scenario(options, own);
               return JsonValue(own);
             }).AsObject();
    saves[run] = store::SaveFile(folders[run].path).Load();
  }
  // Added after the loop, because each run replaces the whole report.
  report["keys"] = saves[0].size();
  if (const auto difference = FirstDifference(saves[0], saves[1])) {
    throw Failure("The same seed gave two saves: " + *difference);
  }
}

}  // namespace playtest
