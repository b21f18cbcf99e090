/*
 * Checks the mask that darkens the screen around a guided element, the hand that points at it, and
 * the walkthroughs built on both. Events ask for the guide, and a frame runs before the result is
 * read. What the player can do is judged through ReachablePoint, Fingertip and CanMove, while the
 * hole's shape is read from the numbers in the mask's material. The last cases tap their way
 * through whole walkthroughs.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventDispatcher.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Serving.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/checkout/UI_Counter.h"
#include "support/LogWatch.h"
#include "tutorial/Lessons.h"
#include "tutorial/mask/GuideController.h"
#include "tutorial/walkthroughs/PosCounterGuide.h"

namespace {

using namespace engine;
using namespace lessons;
using namespace playtest;
using test::IsNear;

// Takes the same route as the game, by an event, and runs a frame so that the mask has reacted
// when this returns.
void Guide(const SceneObject& element, E_GuideType type) {
  EventDispatcher::TriggerEvent(E_MessageType::OnGuideUI, *element.GetRect(), type);
  Step();
}

const ImageMaterial& Hole() { return *ShownScreen(E_UiId::GuideMask)->GetComponent<Image>()->GetMaterial(); }

TEST(GuideMask, AHoleHoldsThePlayerOnlyWhileItsTargetIsShown) {
  StartAt(E_TutorialState::引导完成);
  WaitForControls();
  SceneObject& button = ObjectOf(Control::Shop);
  const SceneObject& other = ObjectOf(Control::Jump);
  Guide(button, handAndCircle);
  EXPECT_TRUE(IsHandOn(button));
  EXPECT_TRUE(ReachablePoint(button));
  EXPECT_FALSE(ReachablePoint(other));
  EXPECT_FALSE(Player().CanMove());
  // The circle reaches the button's corners: its radius is half the diagonal, so a button of 60 by
  // 80 would need 50.
  EXPECT_NEAR(Hole().GetFloat("_Slider"), glm::length(button.GetRect()->Size()) / 2, 0.1f);

  // No new event is sent: the hole has to follow a target that moves. Its centre is in the
  // canvas's own coordinates, hence the conversion from screen points.
  button.GetRect()->SetAnchoredPosition({-700, 600});
  Step();
  const Vec2 center = UIManager::Instance()->MainCanvas()->ScreenToLocal(button.GetRect()->WorldCenter());
  EXPECT_THAT(Vec2(Hole().GetVector("_Center")), IsNear(center, 0.1f));

  // Hiding the screen that holds the button must lift the whole guide, or the player would be
  // stuck with nothing to press.
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  Step();
  EXPECT_FALSE(Fingertip());
  EXPECT_TRUE(Player().CanMove());
  EXPECT_TRUE(ReachablePoint(*FindShown("设置.btn")));

  // The guide was only suspended, so it takes hold again without another event.
  UIManager::Instance()->ShowUI(E_UiId::ScreenControl);
  Step();
  EXPECT_FALSE(Player().CanMove());
  EXPECT_FALSE(ReachablePoint(*FindShown("设置.btn")));

  // A hand without a hole points but does not confine, so the controls come back.
  Guide(button, E_GuideType::Hand);
  EXPECT_TRUE(IsHandOn(button));
  EXPECT_TRUE(WaitFor(HasControls, 0.5f));
}

// The level-up screen is already open when the mask arrives. If the mask blocked it, AnswerPopups
// could not get rid of it; once it is gone, the mask must still hold everything but the jump
// button.
TEST(GuideMask, APopupThatWasOpenBeforeItCanStillBeClosed) {
  StartAt(E_TutorialState::引导完成);
  UIManager::Instance()->ShowUI(E_UiId::LevelUp);
  Guide(ObjectOf(Control::Jump), handAndRectangle);
  AnswerPopups();
  EXPECT_TRUE(ReachablePoint(ObjectOf(Control::Jump)));
  EXPECT_FALSE(ReachablePoint(*FindShown("设置.btn")));
}

TEST(GuideMask, AHandOnAWorldObjectWaitsWhileAScreenLiesOverIt) {
  StartAt(E_TutorialState::引导完成);
  WaitForControls();
  const Camera& camera = *Camera::Main();
  SceneObject& thing = test::Make("name: Thing");
  // Two units straight ahead of the camera, so it is in view.
  thing.SetPosition(camera.Object().Position() + camera.Object().Forward() * 2.0f);
  EventDispatcher::TriggerEvent(E_MessageType::OnGuideClickObjInWorldSpace, thing);
  const auto awaitHand = [&] {
    WaitUntil("the hand on the thing", [&] {
      const auto point = Fingertip();
      // The object's place on the screen is worked out anew at each check, with two pixels of
      // tolerance.
      return point && glm::distance(*point, Vec2(camera.WorldToScreen(thing.Position()))) < 2;
    });
  };
  awaitHand();  // Over the clear area that turns the view, which covers nothing.

  OpenComputer();
  Step();
  // The computer's screen hides the hand but does not end the guide: closing it brings the hand
  // back with no new event.
  EXPECT_FALSE(Fingertip());
  CloseComputer();
  awaitHand();

  // An inactive object counts as not shown, even though it still has a position.
  thing.SetActive(false);
  Step();
  EXPECT_FALSE(Fingertip());
}

TEST(GuideMask, AControllersHoleGlidesAndClosesIn) {
  StartAt(E_TutorialState::引导完成);
  const Canvas& canvas = *UIManager::Instance()->MainCanvas();
  const SceneObject& overlay = test::Make(R"(
Rect: {anchor: fill}
Image: {}
RectGuide: {}
CircleGuide: {}
GuideController: {rectMat: {hole: rectangle}, circleMat: {hole: circle}}
children: [{Rect: {at: [400, 0], size: [200, 100]}}]
)",
                                          canvas.Object());
  // The target is 200 by 100 and centred at x = 400, so the hole should end with half-sizes 100
  // and 50.
  GuideController& guide = *overlay.GetComponent<GuideController>();
  guide.Guide(canvas, overlay.Child(0).GetRect(), GuideType::Rect, 3, 1, TranslateType::Slow, 2);
  const ImageMaterial& hole = *overlay.GetComponent<Image>()->GetMaterial();
  Wait(0.5f);
  // After half a second the values fit a half-width going from 3 x 100 = 300 to 100 in one second,
  // now halfway at 200, and a centre going from 0 to 400 in two seconds, now a quarter of the way
  // at 100.
  EXPECT_NEAR(hole.GetFloat("_SliderX"), 200, 1);
  EXPECT_NEAR(guide.Center().x, 100, 1);
  // At 2.5 seconds both movements are over, so the final values can be checked closely.
  Wait(2);
  EXPECT_NEAR(hole.GetFloat("_SliderY"), 50, 0.1f);
  EXPECT_NEAR(guide.Center().x, 400, 0.1f);
}

TEST(Walkthrough, ABillIsGuidedKeyByKeyWithEveryOtherKeyDead) {
  StartAt(E_TutorialState::引导完成, PrepareApples);
  EnterCounter();
  UIManager::Instance()->TryGetUIScript<UI_Counter>(E_UiId::Counter)->SwitchPaymentPanel(E_PaymentType::Card);
  Wait(1);
  SceneObject& keypad = Element(E_UiId::Counter, "panel.pos");
  auto& guide = keypad.AddComponent<PosCounterGuide>();
  // 3.5 is to be typed with two decimals, which makes the keys 3, point, 5, 0 and then OK.
  guide.StartGuideProcessByFloat(3.5f);

  for (const std::string wanted : {"num,3", "function,.", "num,5", "num,0", "function,ok"}) {
    EXPECT_TRUE(guide.OnGuide());
    for (const char* name : {"num,0", "num,2", "num,3", "num,5", "function,.", "function,clear", "function,ok"}) {
      const SceneObject& key = *keypad.FindDescendant(name);
      // Of the seven keys tried at each step, only the one that is due may be reachable, including
      // the clear key, which could undo what was typed.
      EXPECT_EQ(ReachablePoint(key).has_value(), name == wanted) << name << " while " << wanted << " is due";
    }
    ASSERT_TRUE(IsHandOn(*keypad.FindDescendant(wanted))) << wanted;
    // The tap goes where the hand points and not to the key's own centre, so a hand in the wrong
    // place would stall the walkthrough.
    TapAt(*Fingertip());
  }
  EXPECT_EQ(SettlementManager::instance->GetPosInputValue(), "3.50");
  EXPECT_FALSE(guide.OnGuide());
  EXPECT_FALSE(ShownScreen(E_UiId::GuideMask));
}

TEST(Walkthrough, AnUnknownButtonIsSkipped) {
  StartAt(E_TutorialState::引导完成);
  WaitForControls();
  // A handle turns false once its component is gone, which is how the end of the walkthrough is
  // seen below.
  const Handle<GuideBtnDownProcess> guide = ShownScreen(E_UiId::ScreenControl)->AddComponent<GuideBtnDownProcess>();
  guide->StartGuideProcessByStringArray("跳跃按钮,,shop.btn");
  // This second start comes while the first is under way and must not replace it: the jump button
  // is still the first to be guided.
  guide->StartGuideProcess({"shop.btn"});
  for (const Control control : {Control::Jump, Control::Shop}) {
    ASSERT_TRUE(IsHandOn(ObjectOf(control)));
    Tap(control);
  }
  // Two taps finish it. The name that matched no button cost no tap and left just the one error.
  EXPECT_FALSE(guide);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("未找到按钮")));
}

}  // namespace
