/*
 * Checks that the debug console stays out of reach by default and that its wipe outlasts the run
 * that made it.
 */
#include "engine/platform/Platform.h"
#include "foundation/debug/DebugShowManager.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/Shop.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

TEST(DebugConsole, IsOutOfReachUnlessAskedFor) {
  EnterShop();
  Tap("设置.btn");
  EXPECT_FALSE(FindShown("debug.tog"));
  EXPECT_FALSE(DebugShowManager::instance);
}

TEST(DebugConsole, CheatsAndWipesTheSaveForGood) {
  // Set before the run, since without it the settings screen shows no debug toggle.
  DebugShowManager::isWanted = true;
  InEarlierRun({}, [] {
    Tap("设置.btn");
    Tap("debug.tog");
    SceneObject& console = DebugShowManager::instance->Object();
    Tap("Riches", console);
    Expect(DataManager::GetCurrentMoney() == 500'030, "the riches");
    for (int clicks = 0; clicks < 5; ++clicks) Tap("Clear", console);
    WaitUntil("the game to quit", platform::IsQuitting, 1);
    QuitGame();
  });
  // Opens the store afresh after quitting, so a save written on the way out would show here.
  store::Open(TempFolder());
  for (const char* key : {"CurrentMoney", "GameTime", "TUTORIAL_STEP"}) EXPECT_FALSE(store::Has(key)) << key;
}

}  // namespace
