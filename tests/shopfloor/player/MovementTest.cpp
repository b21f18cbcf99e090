/*
 * Measures how touches and keys move the player and turn the view, at several frame rates where
 * that could matter. Distances are given in canvas units and turned into pixels, and results are
 * read from the player's feet and head after the motion has settled. Later tests cover walls,
 * tutorial lessons, jumping, guided looks and the scripted walker that other tests rely on.
 */
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Joystick.h"
#include "shopfloor/player/Yard.h"
#include "support/RecordingChannel.h"
#include "support/Touches.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using test::IsNear;
using yard::Feet;

constexpr Vec2 screenCentre{640, 360};

Vec2 StickAt(Vec2 tilt) { return ObjectOf(Control::Joystick).GetComponent<Joystick>()->PointOf(tilt); }

// Touches are in pixels, but turning is specified in canvas units, so the scale factor links the
// two.
Vec2 InPixels(Vec2 units) { return units * UIManager::Instance()->MainCanvas()->ScaleFactor(); }

// Pitch and yaw.
Vec2 View() {
  // Makes the angles signed, so a pitch of 315 reads as -45.
  const Vec3 angles = Legs().Head().Euler();
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y)};
}

void PushStick(Vec2 tilt, float seconds) {
  // The thumb lifts when it goes out of scope, which ends the push.
  const Finger thumb(StickAt(tilt));
  Step(FramesIn(seconds) - 1);
}

Vec2 ViewAfterDrag(Vec2 units, float seconds = 0) {
  Drag(screenCentre, screenCentre + InPixels(units), seconds);
  // The view trails the finger a little, so it is given time to settle before it is read.
  Wait(0.3f);
  return View();
}

class AtFrameRate : public testing::TestWithParam<int> {
  void SetUp() override { yard::Start({.frameSeconds = 1.0f / static_cast<float>(GetParam())}); }
};
INSTANTIATE_TEST_SUITE_P(Movement, AtFrameRate, testing::Values(30, 60, 144));

TEST_P(AtFrameRate, FullJoystickCoversTenUnitsInTwoSeconds) {
  PushStick({0, 1}, 2);
  Wait(0.2f);
  // 10 units in 2 seconds is a speed of 5, which the other distances here build on.
  EXPECT_THAT(Feet(), IsNear(Vec3(0, 0, 10), 0.02f));
}

TEST_P(AtFrameRate, ADragOfAHundredUnitsTurnsFortyDegreesHoweverItIsCutUp) {
  EXPECT_THAT(ViewAfterDrag({100, 0}), IsNear(Vec2(0, 40), 0.01f));
  // The view carries on from the 40 degrees of the first drag, so the same turn spread over half a
  // second ends at 80.
  EXPECT_THAT(ViewAfterDrag({100, 0}, 0.5f), IsNear(Vec2(0, 80), 0.01f));
}

TEST_P(AtFrameRate, ASteadyDragTurnsTheViewEquallyInEveryFrame) {
  Finger finger(screenCentre);
  const auto turnOfNextFrame = [&] {
    const float before = View().y;
    finger.MoveTo(finger.Position() + InPixels({5, 0}));
    return View().y - before;
  };
  // The first 12 frames are not checked, as the turn is still building up; after that, 5 units at
  // 0.4 degrees each give 2 a frame.
  for (int frame = 0; frame < 12; ++frame) turnOfNextFrame();
  for (int frame = 0; frame < 12; ++frame) EXPECT_NEAR(turnOfNextFrame(), 2, 0.01f);
}

TEST(Movement, PitchStopsAtFortyFiveAndComesBackAtOnce) {
  yard::Start();
  EXPECT_THAT(ViewAfterDrag({0, 400}), IsNear(Vec2(-45, 0), 0.01f));
  // What was dragged beyond the limit is not stored: 100 units back turn 36 degrees at once, from
  // -45 to -9.
  EXPECT_THAT(ViewAfterDrag({0, -100}), IsNear(Vec2(-9, 0), 0.01f));
  EXPECT_THAT(ViewAfterDrag({0, -400}), IsNear(Vec2(45, 0), 0.01f));

  PushStick({0, 1}, 1);
  // With the view pitched 45 degrees, one second covers 5 × cos 45 = 3.54 on the level.
  EXPECT_NEAR(Feet().z, 3.54f, 0.02f);
}

// A drag that starts on the open screen looks around, wherever it goes; one that starts on a control never does. A
// thumb on the stick walks on meanwhile.
TEST(Movement, OnlyADragThatStartsOnTheOpenScreenLooks) {
  yard::Start();
  const Vec2 jump = test::PointOn(ObjectOf(Control::Jump));
  // Both drags cover the same 100 units between these points, so only the starting point differs.
  const Vec2 open = jump - InPixels({100, 0});
  Drag(jump, open);
  Wait(0.3f);
  EXPECT_EQ(View(), Vec2());

  Drag(open, jump);
  Wait(0.3f);
  EXPECT_THAT(View(), IsNear(Vec2(0, 40), 0.01f));

  {
    const Finger thumb(StickAt({0, 1}));
    Drag(screenCentre, screenCentre + InPixels({100, 0}), 1);
  }
  Wait(0.3f);
  EXPECT_THAT(View(), IsNear(Vec2(0, 80), 0.01f));
  EXPECT_GT(glm::length(Feet()), 4);
}

TEST(Movement, KeysAreTheJoystickAndStopAtWalls) {
  yard::Start();
  PressKey(input::Key::S, 2);
  // Two seconds would cover 10 units, but the wall's near face is at -3.9 and stops the feet at
  // -3.6.
  EXPECT_THAT(Feet(), IsNear(Vec3(0, 0, -3.6f), 0.02f));

  const Vec3 start = Feet();
  // D stays down for the rest of the test. Together with W it still covers 5 in a second, not
  // 7.07, so a diagonal is no faster.
  input::PushKey(input::Key::D, true);
  PressKey(input::Key::W, 1);
  EXPECT_NEAR(glm::distance(Feet(), start), 5, 0.15f);

  // With D still held, hiding the controls must stop the player.
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  const Vec3 stop = Feet();
  Wait(0.5f);
  EXPECT_EQ(Feet(), stop);
}

TEST(Movement, LookingAndWalkingPassTheirLessonsUnlessFrozen) {
  auto& channel = test::RecordingChannel::Install();
  yard::Start({}, [] { store::SetInt("TUTORIAL_STEP", 3); });
  const auto step = [] { return TutorialManager::Instance()->TutorialStep(); };

  Player().SetCanMove(false);
  // While frozen, a full second of dragging neither turns the view nor counts towards the lesson.
  EXPECT_EQ(ViewAfterDrag({100, 0}, 1), Vec2());
  Player().SetCanMove(true);
  ViewAfterDrag({100, 0}, 0.5f);
  EXPECT_EQ(step(), E_TutorialState::视角控制);
  // The second half second completes the lesson, so looking time adds up over separate drags.
  ViewAfterDrag({100, 0}, 0.5f);
  EXPECT_EQ(step(), E_TutorialState::移动控制);

  const size_t reportsBefore = channel.Events("Game").size();
  WaitForControls();
  PushStick({0, 1}, 0.5f);
  EXPECT_EQ(step(), E_TutorialState::移动控制);
  // Stick and key count towards the same lesson: 0.5 seconds is too little, and 0.4 more passes
  // it.
  PressKey(input::Key::W, 0.4f);
  EXPECT_EQ(step(), E_TutorialState::拿取盒子);
  EXPECT_EQ(channel.Events("Game").size(), reportsBefore + 1);
}

TEST(Movement, AJumpMustCoolDown) {
  yard::Start();
  const auto jumps = [] {
    Tap(Control::Jump);
    // A jump counts only if the feet rise above 0.3 soon after the tap.
    return WaitFor([] { return Feet().y > 0.3f; }, 0.15f);
  };
  EXPECT_TRUE(jumps());
  Wait(1);
  EXPECT_FALSE(jumps());
  // The refused tap does not restart the cool-down, or this short wait would not be enough.
  Wait(0.3f);
  EXPECT_TRUE(jumps());
}

TEST(Movement, AGuidedLookLastsTwoSecondsAndTheViewStays) {
  yard::Start();
  int ends = 0;
  // The cube's height of 0.7 plus the offset of 1 is eye level, so the view ends with no pitch and
  // a yaw of 90.
  Player().GoToLookAtPos(
      yard::MakeCube({3, 0.7f, 0}), {0, 1, 0}, 0.5f, [&] { ++ends; }, true);
  Wait(1.9f);
  EXPECT_FALSE(IsShown(Control::Joystick) || Player().CanMove());
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(HasControls());
  EXPECT_THAT(View(), IsNear(Vec2(0, 90), 0.1f));
}

TEST(ScriptedPlayer, FindsItsWayRoundWhatThePathsKnowOfAndWhatTheyDoNot) {
  yard::Start();
  // Stands across the straight line from the origin to the goal.
  test::Make("{name: Pillar, at: [0, 1, 3], BoxCollider: {size: [1.5, 2, 0.5]}}");
  Face(130, 40);
  WalkTo({0, 0, 6});
  EXPECT_THAT(Feet(), IsNear(Vec3(0, 0, 6), 0.06f));

  yard::Probe& behindWall = yard::MakeProbe({0, 0.3f, -4.6f});
  Use(behindWall);
  EXPECT_EQ(behindWall.taps, 1);
  // The wall is at -4, so the player must have gone round its end rather than reached the item
  // through it.
  EXPECT_LT(Feet().z, -4);
}

}  // namespace
