#include "playtest/player/Run.h"
#include "support/Fixtures.h"

TEST(Boot, ReachesTheGameScene) { playtest::StartGame({.dataFolder = test::TempFolder()}); }
