/*
 * Plays the tutorial to its last step and checks what the save then holds. With restartEachStep, a
 * chain of short runs comes first, each in its own process, and the closing run goes on from their
 * save, clock and seed.
 */
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "playtest/player/Crowding.h"
#include "playtest/player/Learning.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr E_TutorialState lastStep = E_TutorialState::引导完成;

// Each run gets one step further than any before it. It is left at some moment soon after, by a quit or by a kill.
void PlayInManyRuns(RunSettings& run) {
  // Nothing here counts up: the step that a run reports becomes the next start. A run that gets
  // from 4 to 6 makes the next one aim for 7.
  for (int reached = 1; reached < static_cast<int>(lastStep);) {
    const JsonValue end = InOwnProcess([&] {
      StartGame(run);
      FollowTutorialUntil(static_cast<E_TutorialState>(reached + 1));
      const int step = static_cast<int>(TutorialStep());
      // The step was read before this wait, so the game may be further on when it is left.
      Wait(random::Between(0.0f, 2.0f));
      Shot(fmt::format("tutorial-{:02}-left", step));
      if (random::Value() < 0.5f) QuitGame();
      return JsonObject{{"step", step}, {"now", wallclock::UnixSeconds()}};
    });
    reached = static_cast<int>(end["step"].AsInteger());
    // The next run starts at the time this one ended, and with another seed, so that its random
    // waits and exits differ.
    run.now = end["now"].AsInteger();
    ++run.seed;
  }
}

void Tutorial(const Options& options, JsonObject& report) {
  RunSettings run = options.run;
  if (options.restartEachStep) PlayInManyRuns(run);
  StartGame(run, [&] {
    if (options.savedStep > 0) store::SetInt("TUTORIAL_STEP", options.savedStep);
  });
  const CrowdWatch crowd(report);
  FollowTutorialUntil(lastStep);
  WaitUntil("the tutorial to end", [] { return !TutorialManager::Instance()->InTutorialState(); });
  Shot("tutorial-23");

  report["step"] = store::GetInt("TUTORIAL_STEP");
  report["game_day"] = TimeManager::Instance()->GameDay();
  Expect(store::GetInt("TUTORIAL_STEP") == static_cast<int>(lastStep), "the last step to be saved");
  const std::string rewarded = store::GetString("GET_REWARD_TUTORIAL_STEP");
  // Compared as one text, so a reward that is missing, doubled or out of order fails.
  Expect(rewarded == "6,7,8,9,11,12,17,18,20,22", "each reward once, not " + rewarded);
  QuitGame();
}

PLAYTEST_SCENARIO("tutorial", Tutorial);

}  // namespace
}  // namespace playtest
