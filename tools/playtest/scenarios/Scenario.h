#pragma once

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
};

// Plays from launch to quit, and adds its own members to the report as it goes. It throws when it cannot go on.
using Scenario = void (*)(const Options& options, engine::JsonObject& report);

inline std::map<std::string, Scenario>& Scenarios() {
  static std::map<std::string, Scenario> scenarios;
  return scenarios;
}

}  // namespace playtest

#define PLAYTEST_SCENARIO(name, Function) \
  static const bool registered##Function = ::playtest::Scenarios().emplace(name, &(Function)).second
