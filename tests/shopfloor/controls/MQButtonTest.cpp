/*
 * Drives one 300-wide button with simulated fingers and checks what it reports and how it scales.
 * The fixture links the button's events to a single string, so each test can compare both which
 * events came and in what order. Progress and pressing are recorded apart, because they carry a
 * value or repeat over frames.
 */
#include "shopfloor/controls/MQButton.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/Touches.h"

namespace {

using namespace engine;
using namespace test;

class PressButton : public testing::Test {
 protected:
  PressButton() {
    WaitToBeSeen();
    centre = PointOn(object);
    // The name is copied into each lambda, since the loop's own variables are gone by the time an
    // event fires.
    for (const auto& [event, name] : {std::pair(&button.OnDown, "down "),
                                      {&button.OnUp, "up "},
                                      {&button.OnClick, "click "},
                                      {&button.OnLongPress, "long "},
                                      {&button.OnCancelLongPress, "cancel "}}) {
      event->Add([this, name = name] { heard += name; });
    }
    button.OnLongPressProgress.Add([this](float value) { progress = value; });
    button.OnPressing.Add([this] { ++pressingFrames; });
  }

  // Two frames are run so that a press still going on has a chance to raise the count.
  bool KeepsPressing() {
    const int before = pressingFrames;
    RunFrames(2);
    return pressingFrames > before;
  }

  SceneObject& object = Make(R"(
Rect: {}
Canvas: {}
children: [{Rect: {size: 300}, Image: {}, MQButton: {animationType: Scale}}]
)")
                            .Child(0);
  // Declared after object because members are initialised in this order.
  MQButton& button = *object.GetComponent<MQButton>();
  Vec2 centre;
  std::string heard;
  float progress = 0;
  int pressingFrames = 0;
};

TEST_F(PressButton, ATapClicksAndDips) {
  Press(centre);
  EXPECT_FLOAT_EQ(object.LocalScale().x, 0.95f);
  Release(centre);
  // A release before the long press is due cancels that first, then reports up and click.
  EXPECT_EQ(heard, "down cancel up click ");
  EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
}

TEST_F(PressButton, ALongPressReplacesTheClickWhateverAnotherFingerDoes) {
  Press(centre);
  Press({20, 20}, 1);
  MoveFinger({60, 60}, 1);
  // The long press falls between 0.9 and 1.1 seconds, and the second finger must not delay it.
  RunSeconds(0.9f);
  EXPECT_EQ(heard, "down ");
  RunSeconds(0.2f);
  EXPECT_EQ(progress, 1);
  EXPECT_TRUE(KeepsPressing());
  Release(centre);
  EXPECT_EQ(heard, "down long ");
  EXPECT_FALSE(KeepsPressing());
}

TEST_F(PressButton, AReleaseDuringADragEndsThePressOnOrOffTheButton) {
  // Half of 300 is 150, so a slide of 40 ends on the button and one of 400 beyond it.
  for (const float slide : {40.0f, 400.0f}) {
    heard.clear();
    Swipe(centre, centre + Vec2(slide, 0));
    // Longer than a long press takes, so a press left running would add "long ".
    RunSeconds(1.2f);
    EXPECT_EQ(heard, "down cancel ");
    EXPECT_FALSE(KeepsPressing());
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
  }
}

TEST_F(PressButton, HidingOrDisablingItEndsThePress) {
  Press(centre);
  object.SetActive(false);
  Release(centre);
  object.SetActive(true);
  EXPECT_FALSE(KeepsPressing());
  EXPECT_FLOAT_EQ(object.LocalScale().x, 1);

  WaitToBeSeen();
  Press(centre);
  button.IsDisabled = true;
  Release(centre);
  Tap(centre);
  EXPECT_FALSE(KeepsPressing());
  // The second "down " comes from the press before disabling; the tap afterwards adds nothing.
  EXPECT_EQ(heard, "down down ");
}

}  // namespace
