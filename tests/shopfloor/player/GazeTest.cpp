/*
 * Checks what the player's gaze settles on and how the camera is lent to other views and given
 * back. Probes count looks and taps, and callbacks count arrivals. The camera tests sample just
 * before and just after a move is due to end, so their waits depend on the durations passed to
 * CamMove.
 */
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/input/PointerHandlers.h"
#include "shopfloor/player/CineController.h"
#include "shopfloor/player/Yard.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace playtest;

constexpr float eyeHeight = 1.7f;

Handle<VirtualCamera> MakeView() {
  return test::Make("{at: [5, 2, 5], VirtualCamera: {enabled: false}}").GetComponent<VirtualCamera>();
}

TEST(Gaze, RestsOnceOnTheNearestItemThroughWhateverIsNone) {
  yard::Start();
  const yard::Probe& far = yard::MakeProbe({0, eyeHeight, 9});
  const Handle<yard::Probe> near = yard::MakeProbe({0, eyeHeight, 6});
  // A cube that is no item stands between the eye and both probes, and the gaze passes through it.
  yard::MakeCube({0, eyeHeight, 3});
  Wait(0.5f);
  EXPECT_TRUE(IsGazingAt(*near) && near->IsLit());
  // Half a second of gazing is one look, not one for each frame.
  EXPECT_EQ(near->looks, 1);
  EXPECT_EQ(far.looks, 0);

  Face(90);
  EXPECT_FALSE(Player().OnLook() || near->IsLit());
}

TEST(Gaze, AnItemThatIsDestroyedUnderItTakesItsButtonAlong) {
  yard::Start();
  yard::Probe& item = yard::MakeProbe({0, eyeHeight, 3});
  Step(2);
  EXPECT_TRUE(IsShown(Control::Function) && FindShown("物品信息"));
  item.Object().Destroy();
  Step(2);
  EXPECT_FALSE(IsShown(Control::Function) || FindShown("物品信息"));
}

TEST(Gaze, ATapReachesTheBillboardButADragDoesNot) {
  struct Billboard final : Component, PressHandler {
    void OnPointerClick(const PointerData& /*pointer*/) override { ++clicks; }
    int clicks = 0;
  };
  yard::Start();
  const auto& billboard =
      test::Make("{layer: AD_Panel, at: [0, 2, 3], BoxCollider: {size: [9, 4, 0.1]}}").AddComponent<Billboard>();
  // A slide of 40 pixels is a drag and must not click; the 3 pixels further down still count as a
  // tap.
  Drag({640, 360}, {680, 360});
  Face(12);
  EXPECT_EQ(billboard.clicks, 0);
  Drag({640, 360}, {643, 360});
  EXPECT_EQ(billboard.clicks, 1);
}

TEST(CameraRig, TheCounterHoldsThePlayerUntilTheViewIsBack) {
  yard::Start();
  const yard::Probe& item = yard::MakeProbe({0, eyeHeight, 3});
  Step(2);
  int arrivals = 0;
  Player().EnterMakeMoneyMode();
  CineController::Instance()->CamMove(MakeView(), 0.8f, -1, [&] { ++arrivals; });
  // Asking for movement at the counter must not grant it, as CanMove shows below.
  Player().SetCanMove(true);
  Wait(0.7f);
  // The move takes 0.8 seconds, so it is unfinished at 0.7 and has arrived by 1.0.
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(item.IsLit() || Player().CanMove() || IsShown(Control::Joystick));
  Wait(0.3f);
  EXPECT_EQ(arrivals, 1);
  Wait(3);
  // With a hold of -1 the view does not end by itself.
  EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(5, 2, 5));

  Player().QuitMakeMoneyMode([&] { ++arrivals; });
  Wait(0.7f);
  EXPECT_FALSE(Player().CanMove());
  Wait(0.4f);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(WaitFor(HasControls, 0.5f) && IsGazingAt(item));
}

TEST(CameraRig, ATimedViewEndsByItselfAndLeavesNothingToCancel) {
  yard::Start();
  const Handle<VirtualCamera> view = MakeView();
  CineController::Instance()->CamMove(view, 1, 3, nullptr);
  Wait(3.9f);
  // 1 second to get there and 3 to stay make 4: still on at 3.9, off by 4.3.
  EXPECT_TRUE(view->IsEnabled());
  Wait(0.4f);
  EXPECT_FALSE(view->IsEnabled());

  // No view is left to cancel, so the callback must not run and one error is logged.
  CineController::Instance()->CancelCam([] { FAIL(); });
  Wait(2);
  EXPECT_EQ(test::TakeErrors().size(), 1);
}

}  // namespace
