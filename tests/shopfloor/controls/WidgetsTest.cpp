/*
 * Checks two small scene components, one that trails a target and one that spins, by running a set
 * time and reading the transform.
 */
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace engine;

TEST(SceneWidgets, AFollowerClosesATenthOfTheGapInEachStepAndKeepsItsOffset) {
  SceneObject& pair =
      test::Make("children: [{name: Leader}, {name: Dog, at: [0, 0, -2], TargetFollow: {target: Leader}}]");
  test::RunFrames();
  pair.Child(0).SetPosition({10, 0, 0});
  // A single step of 0.02 seconds: the gap is 10, so the follower moves 1 and stays 2 behind in z.
  test::RunSeconds(0.02f, 0.02f);
  EXPECT_THAT(pair.Child(1).Position(), test::IsNear(Vec3(1, 0, -2), 0.001f));
}

TEST(SceneWidgets, ASpinnerTurnsAboutItsAxisAndSlowlyWithoutASpeed) {
  const SceneObject& slow = test::Make("RotateOneself: {}");
  const SceneObject& rolling = test::Make("RotateOneself: {angleSpeed: 100, anchor: 1}");
  test::RunSeconds(2);
  // 10 degrees in 2 seconds is 5 a second when no speed is given.
  EXPECT_NEAR(slow.Euler().y, 10, 0.1f);
  EXPECT_NEAR(rolling.Euler().z, 200, 2);
}

}  // namespace
