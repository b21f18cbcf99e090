/*
 * Starts the game, lets the asked number of seconds pass without input, takes a shot and quits.
 */
#include "playtest/scenarios/Scenario.h"

namespace playtest {
namespace {

void Idle(const Options& options, engine::JsonObject& /*report*/) {
  StartGame(options.run);
  Wait(static_cast<float>(options.seconds));
  Shot("idle");
  QuitGame();
}

PLAYTEST_SCENARIO("idle", Idle);

}  // namespace
}  // namespace playtest
