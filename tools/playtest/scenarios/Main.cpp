// The scripted player. It may read the world to decide what to do, but acts only as a player can.

#include <fmt/format.h>

#include "engine/platform/CommandLine.h"
#include "engine/store/SaveFile.h"
#include "engine/text/Parse.h"
#include "playtest/player/Listening.h"
#include "playtest/player/Retries.h"
#include "playtest/scenarios/Scenario.h"

using namespace engine;
using namespace playtest;

namespace {

std::string ScenarioNames() {
  std::string names;
  for (const auto& [name, scenario] : Scenarios()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// A later game on a save begins after the last one quit, as a player's next game does: a clock that went back would
// show the times saved in it as the future.
int64_t ContinuedClock(const std::filesystem::path& folder, int64_t earliest) {
  // An empty folder name is ruled out first, or the path would point at a save.db in the working
  // directory.
  if (folder.empty() || !std::filesystem::exists(folder / "save.db")) return earliest;
  const store::Values saved = store::SaveFile(folder).Load();
  const auto quit = saved.find("LAST_QUIT_TIME");
  const auto* text = quit == saved.end() ? nullptr : std::get_if<std::string>(&quit->second);
  const std::optional<int64_t> lastQuit = text ? ParseInt64(*text) : std::nullopt;
  // A quit time that is missing, not text or not a number counts as none. With a last quit at
  // 1000, an earliest time of 900 gives 1001, and one of 5000 stays 5000.
  return lastQuit ? std::max(earliest, *lastQuit + 1) : earliest;
}

// Runs the scenario and prints one line of JSON, whether it passed or failed. True only when
// nothing was thrown and the game logged no error.
bool Play(Scenario scenario, Options options) {
  // So that a scenario never plays on someone's real save by accident.
  const ScratchFolder scratch;
  if (options.run.dataFolder.empty()) options.run.dataFolder = scratch.path;

  // Starts out as not ok, so a scenario that throws leaves it so.
  JsonObject report{{"ok", false}, {"errors", 0}};
  const auto fail = [&](std::string_view what, FailureKind kind) {
    report["failure"] = what;
    report["failure_kind"] = NameOf(kind);
  };
  try {
    options.twice ? PlayTwice(scenario, options, report) : scenario(options, report);
    // Coming to the end is not enough: an error that the game logged on the way fails the run too.
    report["ok"] = LoggedErrors().empty();
    if (!LoggedErrors().empty()) report["failure_kind"] = NameOf(FailureKind::GameError);
  } catch (const Failure& failure) {
    fail(failure.what(), failure.Kind());
  } catch (const std::exception& failure) {
    fail(failure.what(), FailureKind::GameError);  // The game threw.
  }
  // Filled in after the handlers, so that a failed run also reports its errors and retries.
  report["errors"] = LoggedErrors().size();
  report["retries"] = RetriesReport();
  if (!options.run.soundFile.empty()) report["sound"] = listening::Report();
  fmt::print("{}\n", JsonValue(report).ToJson());
  return report["ok"].AsBool();
}

}  // namespace

int main(int argc, char** argv) {
  std::string name;
  Options options;
  CommandLine line("Plays Aisle One by touches, with no window, as fast as it can.");
  line.Option("scenario", name, "One of: " + ScenarioNames());
  line.Option("--data-dir", options.run.dataFolder, "Where the save is kept; a new one unless given");
  line.Option("--seed", options.run.seed, "The same seed gives the same run");
  // Zero stands for not given, so passing 0 has the same effect as leaving the option out.
  int64_t now = 0;
  line.Option("--now", now, "The time at the start, in Unix seconds; by default just after the save's last quit");
  line.Option("--shots", options.run.shotsFolder, "Draws, and writes pictures into this folder");
  line.Option("--sound", options.run.soundFile, "Renders what would be heard into this wave file");
  line.Option("--size", options.run.screenSize, "The screen's size");
  line.Option("--seconds", options.seconds, "idle: for how long; bench: how much play each timing covers");
  line.Option("--sales", options.sales, "serve: how many customers");
  line.Option("--days", options.days, "days: how many");
  line.Flag("--no-videos", options.noVideos, "days: turns every video down");
  line.Option("--minutes", options.minutes, "monkey: for how long");
  line.Flag("--restart-each-step", options.restartEachStep, "tutorial: quits and starts again at every new step");
  line.Option("--step", options.savedStep,
              "tutorial: the step that the save holds at the start, as if it were damaged");
  line.Flag("--twice", options.twice, "Plays it twice in new folders, and fails unless the two saves are the same");

  // The scenario runs once the options have been read, and its result becomes the exit code: 0
  // when it passed, 1 when it did not.
  return line.Run(argc, argv, [&] {
    // Checked before anything is started, so a mistyped name ends with the list of those that
    // exist.
    if (!Scenarios().contains(name)) throw Error("There is no scenario '" + name + "'; there are: " + ScenarioNames());
    // Worked out while the folder is still as given on the command line: Play puts a scratch
    // folder in place of an empty one, which has no earlier game to continue.
    options.run.now = now ? now : ContinuedClock(options.run.dataFolder, options.run.now);
    return Play(Scenarios()[name], options) ? 0 : 1;
  });
}
