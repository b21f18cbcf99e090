/*
 * Runs the Test scene and judges by positions alone that the walker reaches both stops in turn and
 * that the box lies low by then.
 */
#include "engine/scene/Scenes.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"

namespace {

using namespace engine;

Vec3 PlaceOf(std::string_view name) { return SceneObject::FindByName(name)->Position(); }

TEST(TestScene, TheBoxLandsAndTheWalkerGoesRoundTheObstacleAndBack) {
  playtest::Launch({.dataFolder = test::TempFolder(), .firstScene = "Test"});
  playtest::WaitUntil("the scene", [] { return scenes::ActiveName() == "Test"; });

  for (const char* stop : {"Stop0", "Stop1"}) {
    playtest::WaitUntil(stop, [stop] {
      // Checked at each poll of the wait, so cutting through the obstacle on the way fails too.
      EXPECT_GT(glm::distance(PlaceOf("Walker"), PlaceOf("Obstacle")), 0.5f);
      return glm::distance(PlaceOf("Walker"), PlaceOf(stop)) < 0.4f;
    });
  }
  EXPECT_NEAR(PlaceOf("Box").y, 0.18f, 0.1f);
}

}  // namespace
