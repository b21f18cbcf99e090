/*
 * Drives the widgets as a player would: screens are built from YAML text, fingers, keys and the
 * wheel are simulated, and then widget state, scene objects and handler calls are compared.
 * Handlers are bound either by name in the YAML, through BoundProbe, or as lambdas added in the
 * test. The scrolling tests share one list, which their fixture builds before each of them.
 */
#include "ScreenFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/TextFaults.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class BoundProbe : public Component {
 public:
  // Registers the method under a name, which lets the YAML text bind it with onClick: Count.
  void Describe(Fields& fields) override { fields("Count", this, &BoundProbe::Count); }
  void Count() { ++calls; }
  int calls = 0;
};
ENGINE_COMPONENT(BoundProbe);

using Widgets = ScreenFixture;

TEST_F(Widgets, AButtonDipsKeepsItsBoundHandlersAndIsDeadWhenNotInteractable) {
  Show("- {name: Ok, scale: 2, Rect: {}, Image: {}, BoundProbe: {}, Button: {onClick: Count}}");
  Button& button = Get<Button>("Ok");
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Press(middle);
  EXPECT_LT(Named("Ok").LocalScale().x, 2);
  Release(middle);
  RunSeconds(0.3f);
  EXPECT_EQ(Named("Ok").LocalScale().x, 2);

  // Clear drops the lambda but not the handler named in the YAML, so of the two taps on the
  // working button the lambda hears one and the probe both. The third tap reaches neither.
  button.onClick.Clear();
  Tap(middle);
  button.SetInteractable(false);
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Get<BoundProbe>("Ok").calls, 2);
}

TEST_F(Widgets, TogglesOfAGroupAnnounceOnlyRealChanges) {
  Show(R"(
- {name: Page, active: false}
- Rect: {size: 400}
  HorizontalLayout: {}
  ToggleGroup: {}
  children:
    - {name: A, Rect: {}, Image: {}, Toggle: {isOn: true}}
    - {name: B, Rect: {}, Image: {}, Toggle: {shows: [Page]}}
)");
  std::string heard;
  for (const std::string name : {"A", "B"}) {
    Get<Toggle>(name).onValueChanged.Add([&, name](bool on) { heard += name + (on ? "+" : "-"); });
  }
  // A is already on, so neither this tap nor SetOn(true) is heard. The tap on B then switches A
  // off first, which gives A- before B+.
  Tap(Named("A"));
  Get<Toggle>("A").SetOn(true);
  Tap(Named("B"));
  EXPECT_EQ(heard, "A-B+");
  EXPECT_TRUE(Named("Page").IsActiveSelf());

  // The silent change still switches B off and hides its page; it only keeps onValueChanged from
  // being called.
  Get<Toggle>("A").SetOnSilently(true);
  EXPECT_FALSE(Named("Page").IsActiveSelf());
  Get<Toggle>("A").SetOn(false);
  Get<Toggle>("A").SetOn(true);
  EXPECT_EQ(heard, "A-B+A-A+");
}

TEST_F(Widgets, ASliderFollowsTheFingerAndSurvivesARangeInPassing) {
  Show(R"(
- name: Price
  Rect: {size: [400, 100]}
  Image: {}
  Slider: {max: 100, value: 50, handle: Handle}
  children: [{name: Handle, Rect: {size: 60}}]
)");
  Slider& slider = Get<Slider>("Price");
  std::vector<float> heard;
  slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
  // The handle is 60 wide and stands at the middle, so 20 to the side is still on it and the value
  // stays 50.
  Tap(middle + Vec2(20, 0));
  Tap(slider.PointOf(25));
  Swipe(slider.PointOf(25), {1900, 0}, 1);
  // Cut to the maximum of 100, which the value already has, so nothing is announced.
  slider.SetValue(500);
  slider.SetValueSilently(10);
  // For a moment the minimum of 200 lies above the maximum of 100. Once the range is 200 to 300
  // the value 10 has become 200, announced a single time.
  slider.SetMinValue(200);
  slider.SetMaxValue(300);
  slider.SetValue(250);
  EXPECT_THAT(heard, ElementsAre(25, 100, 200, 250));
  EXPECT_THAT(PointOn(Named("Handle")), IsNear(middle, 0.01f));
}

TEST_F(Widgets, AJoystickObeysOneFingerAndReadsZeroOnceHidden) {
  Show(R"(
- name: Stick
  Rect: {size: 800}
  Image: {}
  Joystick: {base: Base, knob: Knob, reach: 100}
  children: [{name: Base, Rect: {size: 200}, children: [{name: Knob, Rect: {}}]}]
)");
  const Joystick& stick = Get<Joystick>("Stick");
  const Vec2 beside = middle + Vec2(300, 0);
  Press(beside, 1);
  EXPECT_EQ(stick.Direction(), Vec2());
  // The finger is 500 from where it went down, far past the reach of 100, so the direction has
  // length 1: 300/500 and 400/500. The swipe by another finger must not change it.
  MoveFinger(beside + Vec2(300, 400), 1);
  Swipe(middle, middle - 200.0f);
  EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.6f, 0.8f), 0.001f));

  Named("Stick").SetActive(false);
  EXPECT_EQ(stick.Direction(), Vec2());
  EXPECT_THAT(PointOn(Named("Knob")), IsNear(middle, 0.01f));
}

TEST_F(Widgets, AnInputFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  Show("- {name: Name, Rect: {}, Image: {}, InputField: {characterLimit: 3}}");
  const auto type = [](const std::string& text) {
    input::PushText(text);
    RunFrames();
  };
  type("lost");
  Tap(middle);
  // The limit counts characters, not UTF-8 bytes: the first three fit and b is dropped. Backspace
  // likewise takes off all of 市.
  type("a超市b");
  EXPECT_EQ(Get<InputField>("Name").GetText(), "a超市");
  input::PushKey(input::Key::Backspace, true);
  RunFrames();
  Tap(Vec2(10));
  type("lost");
  EXPECT_EQ(Get<InputField>("Name").GetText(), "a超");
}

TEST_F(Widgets, TheGallerysTextsFitAndEachOfItsControlsIsLargeEnoughForAFinger) {
  Show("- use: UI/WidgetGallery");
  EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
  for (const auto& widget : canvas->GetComponentsInChildren<Widget>()) {
    if (widget->Object().Name() == "ProgressBar") continue;
    const Vec2 size = widget->Object().GetRect()->Size();
    EXPECT_GE(std::min(size.x, size.y), 95.9f) << widget->Object().Path();
  }
}

// A window of 400 on ten rows of 200.
class Scrolling : public ScreenFixture {
 protected:
  void SetUp() override {
    Show(R"(
- name: List
  Rect: {size: 400}
  RectMask: {}
  BoundProbe: {}
  ScrollView: {content: Rows}
  children:
    - name: Rows
      Rect: {anchor: top-fill}
      VerticalLayout: {stretch: true}
      FitToContent: {height: true}
      children: [{each: 10, name: Row$i, Rect: {size: 200}, Image: {}, Button: {onClick: Count}}]
)");
  }
  ScrollView& List() const { return Get<ScrollView>("List"); }
  // Zero shows the top row and larger values lie further down; the end is at 10 * 200 - 400 =
  // 1600.
  float Offset() const { return List().Content().AnchoredPosition().y; }
};

TEST_F(Scrolling, AFlickOnAButtonCoastsWithoutClickingUntilAFingerStopsIt) {
  Swipe(middle - Vec2(0, 190), middle - Vec2(0, 10), 6);
  const float atRelease = Offset();
  EXPECT_GT(atRelease, 140);
  RunFrames(10);
  EXPECT_GT(Offset(), atRelease + 100);
  EXPECT_EQ(Get<BoundProbe>("List").calls, 0);

  Press(middle);
  const float caught = Offset();
  RunFrames(10);
  EXPECT_NEAR(Offset(), caught, 0.01f);
}

TEST_F(Scrolling, ItSpringsBackFromBeyondAnEndAndWhenItsContentShrinks) {
  Swipe(middle, middle - Vec2(0, 300));
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  RunSeconds(1);
  EXPECT_NEAR(Offset(), 0, 0.01f);

  Named("Row0").SetActive(false);
  // Zero is the bottom end and 1 the top. Nine rows leave 1800 - 400 = 1400; hiding another puts
  // the end at 1200, and the list must return to it.
  List().SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Offset(), 1400, 0.01f);
  Named("Row1").SetActive(false);
  RunSeconds(1);
  EXPECT_NEAR(Offset(), 1200, 0.01f);
}

TEST_F(Scrolling, TheWheelMovesItUnlessThatWayIsSwitchedOff) {
  input::PushWheel({middle, {0, -2}});
  RunSeconds(1);
  EXPECT_NEAR(Offset(), 2 * List().scrollSensitivity, 0.1f);

  List().SetVerticalNormalizedPosition(1);
  List().vertical = false;
  input::PushWheel({middle, {0, -2}});
  Swipe(middle, middle + Vec2(0, 150));
  EXPECT_NEAR(List().VerticalNormalizedPosition(), 1, 0.0001f);
}

}  // namespace
