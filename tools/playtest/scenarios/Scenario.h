#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "playtest/player/Run.h"

namespace playtest {

// The command line. Each scenario reads the members that are meant for it.
struct Options {
  RunSettings run;
  int seconds = 10;
  int sales = 10;
  int days = 3;
  bool noVideos = false;
  int minutes = 5;
  bool restartEachStep = false;
  int savedStep = 0;
  bool twice = false;
};

// Plays from launch to quit, and adds its own members to the report as it goes. It throws when it cannot go on.
using Scenario = void (*)(const Options& options, engine::JsonObject& report);

inline std::map<std::string, Scenario>& Scenarios() {
  static std::map<std::string, Scenario> scenarios;
  return scenarios;
}

// Each time in a process and a data folder of its own, with the same options. The report is the second run's.
void PlayTwice(Scenario scenario, Options options, engine::JsonObject& report);

// A data folder of its own, which goes with all that is in it when this goes out of scope.
class ScratchFolder {
 public:
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw engine::Error("Cannot make " + path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string path = std::filesystem::temp_directory_path() / "aisle-one-playtest-XXXXXX";
};

}  // namespace playtest

#define PLAYTEST_SCENARIO(name, Function) \
  static const bool registered##Function = ::playtest::Scenarios().emplace(name, &(Function)).second
