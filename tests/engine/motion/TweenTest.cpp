/*
 * Runs tweens on a scene object for set stretches of time and compares its pose with hand-worked
 * values. The fixture gives the tests a fresh object and a callback that counts completions, so a
 * tween that ends in some other way shows up as a wrong count. Most motions are linear and use
 * frames of 0.25 s, which keeps the expected numbers exact.
 */
#include "engine/motion/Tween.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace engine {
namespace {

using test::IsNear;
using tween::Axis;

class TweenTest : public testing::Test {
 protected:
  SceneObject& thing = SceneObject::Create("thing");
  int completions = 0;
  Callback<> count = [this] { ++completions; };
};

TEST(EaseTest, CurvesHaveTheirKnownShapesAndNoJumps) {
  EXPECT_FLOAT_EQ(Progress(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Progress(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_FLOAT_EQ(Progress(Ease::InOutCubic, 0.75f), 0.9375f);
  EXPECT_NEAR(Progress(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Progress(Ease::OutBounce, 2 / 2.75f), 1, 0.001f);
  // Neighbouring samples lie a thousandth apart, so a gap between the pieces of a curve shows as a
  // large difference. Step is left out because it jumps by nature.
  for (Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
      ASSERT_NEAR(Progress(ease, i / 1000.0f), Progress(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << i;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndSharesAPositionByAxes) {
  thing.SetActive(false);
  tween::MoveLocalTo(thing, Axis::X, 10, 1).Eased(Ease::Linear).Delayed(1);
  tween::MoveLocalTo(thing, Axis::Y, 4, 2).Eased(Ease::Linear);
  // Set after the tweens were made, yet x must start from 6: half a second past its delay it is 6
  // + 4 * 0.5 = 8, where a start read too early would give 5. The tween along y must leave x and z
  // alone, and an inactive object is still moved.
  thing.SetLocalPosition({6, 0, 7});
  test::RunSeconds(1.5f, 0.25f);
  EXPECT_EQ(thing.LocalPosition(), Vec3(8, 3, 7));
  test::RunSeconds(1);
  EXPECT_EQ(thing.LocalPosition(), Vec3(10, 4, 7));
  EXPECT_FALSE(tween::IsAnimating(thing));
}

TEST_F(TweenTest, TurnsTheShortWayToARotationAndTheWholeWayByAnAngle) {
  thing.SetEuler({0, 350, 0});
  tween::TurnTo(thing, FromEuler({0, 30, 0}), 1).Eased(Ease::Linear);
  test::RunSeconds(0.5f, 0.25f);
  EXPECT_NEAR(thing.Euler().y, 10, 0.01f);
  test::RunSeconds(1);

  // Both turns add up from 30 degrees: the short one has finished its 20, the long one is halfway
  // at -157.5. Taken the short way, -315 would have become +45.
  tween::TurnBy(thing, {0, -315, 0}, 1).Eased(Ease::Linear);
  tween::TurnBy(thing, {0, 20, 0}, 0.25f);
  test::RunSeconds(0.5f, 0.25f);
  EXPECT_NEAR(thing.Euler().y, 360 + 50 - 157.5f, 0.01f);
}

TEST_F(TweenTest, OnlyReachingTheEndCompletes) {
  tween::ScaleTo(thing, Vec3(2), 1).OnComplete(count).Kill();
  tween::ScaleTo(thing, Vec3(2), 1).OnComplete(count).Named("pulse");
  tween::Kill("pulse");
  SceneObject& doomed = SceneObject::Create("doomed");
  const Tween orphan = tween::ScaleTo(doomed, Vec3(2), 1).OnComplete(count);
  doomed.Destroy();
  test::RunSeconds(2);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(orphan.IsDone());

  // Complete jumps to the end even during the delay and does call back, as does a tween of no
  // duration.
  tween::ScaleTo(thing, Vec3(3), 9).Delayed(9).OnComplete(count);
  tween::Complete(thing);
  EXPECT_EQ(thing.LocalScale(), Vec3(3));
  tween::ScaleTo(thing, Vec3(4), 0).OnComplete(count);
  test::RunFrames(2);
  EXPECT_EQ(thing.LocalScale(), Vec3(4));
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, GoesBackAndForthAndRestartsFromItsOwnCompletion) {
  tween::ScaleTo(thing, Vec3(2), 1).Eased(Ease::Linear).BackAndForth(2);
  Tween roll = tween::MoveTo(thing, {4, 0, 0}, 0.5f).Eased(Ease::Linear).Delayed(1);
  roll.OnComplete([&] { roll.Restart(); });
  // The 2 counts single trips: after 1.75 s the scale is three quarters of the way back. The roll
  // ended at 1.5 s and restarted with its delay, so it waits at 0 until 2.5 s and is halfway at
  // 2.75 s.
  test::RunSeconds(1.75f, 0.25f);
  EXPECT_EQ(thing.LocalScale(), Vec3(1.25f));
  EXPECT_EQ(thing.Position().x, 0);
  test::RunSeconds(1, 0.25f);
  EXPECT_EQ(thing.LocalScale(), Vec3(1));
  EXPECT_EQ(thing.Position().x, 2);
}

TEST_F(TweenTest, AShakeEndsWhereItBeganWhateverFailsBesideIt) {
  tween::Value(thing, 0, 1, 1, [](float) { throw Error("broken"); }).OnComplete(count);
  tween::Shake(thing, Vec2(5), 0.6f, 20);
  test::RunFrames(3);
  EXPECT_GT(glm::length(thing.Position()), 1);
  test::RunSeconds(1);
  EXPECT_THAT(thing.Position(), IsNear(Vec3(), 1e-4f));
  // A tween whose callback throws is dropped after its first error, without completing, and the
  // shake beside it carries on.
  EXPECT_EQ(test::TakeErrors().size(), 1u);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
