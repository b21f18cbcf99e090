/*
 * Plays the shop through its on-screen controls and checks which buttons are offered, what a tap
 * or a hold does, and what the item panel says. Each test starts a fresh yard, puts a box, a rack
 * or a probe before the player, and then acts by touch. What a button does depends on what is
 * gazed at and what is in hand, so the tests turn the player and let frames pass before they look.
 */
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/player/Yard.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using enum E_PlayerState;

constexpr int apples = 0;   // In a crate.
constexpr int cereal = 11;  // In a carton.
constexpr Vec3 ahead{0, 1.7f, 3};

MyBox& Deliver(int goods) {
  BoxManager& boxes = *BoxManager::Instance();
  // Generation is asked for again until it succeeds.
  WaitUntil("a box", [&] { return boxes.BoxGenerateByID(goods, false, 0); });
  Wait(1);
  return *boxes.Object().GetComponentsInChildren<MyBox>().back();
}

RackItem& DryRack() { return *RackManager::Instance()->RegisteredRacks().at(1); }

// The ring must be showing, even when its fill is 0, or there is no image to read.
float Progress() { return FindShown("长按进度条")->GetComponent<Image>()->FillAmount(); }

// A line that is not shown reads as empty text, so a comparison fails instead of the lookup.
std::string Shown(std::string_view path) {
  const auto line = FindShown(path);
  return line ? line->GetComponent<Text>()->GetText() : "";
}

TEST(ScreenControl, TheFunctionButtonIsThereOnlyWhenItCanDoSomething) {
  using enum E_ItemType;
  yard::Start();
  const auto offeredFor = [](E_ItemType type) {
    yard::Probe& item = yard::MakeProbe(Legs().Head().ToWorld({0, 0, 3}), type);
    Step(2);
    // Proves that the gaze did reach the probe, so a missing button is down to the item's type.
    EXPECT_EQ(Shown("物品信息/Name"), "Probe");
    item.Object().Destroy();
    return IsShown(Control::Function);
  };
  EXPECT_FALSE(IsShown(Control::Function) || IsShown(Control::BoxSwitch));
  EXPECT_TRUE(offeredFor(容器));
  EXPECT_FALSE(offeredFor(垃圾桶));

  Use(Deliver(apples));
  Face(90);
  EXPECT_TRUE(FindShown("主要功能按钮/Throw"));
  EXPECT_FALSE(IsShown(Control::BoxSwitch));
  // A box in hand reverses the answers: with empty hands 容器 offered the button and 垃圾桶 did not.
  EXPECT_TRUE(offeredFor(垃圾桶));
  EXPECT_FALSE(offeredFor(容器));
  EXPECT_FALSE(offeredFor(运营标志));
}

TEST(ScreenControl, AQuickTapVibratesAndALongOneFillsTheRing) {
  const auto& channel = test::RecordingChannel::Install();
  yard::Start();
  const yard::Probe& item = yard::MakeProbe(ahead);
  // Counts over the whole recording, so the numbers expected below are running totals.
  const auto vibrations = [&] { return std::ranges::count(channel.calls, "PhoneVibrate 25"); };

  Tap(Control::Function);
  Tap("物品信息");
  EXPECT_EQ(vibrations(), 2);
  // Letting go at about a third of the ring still counts as a tap, the third one, but no longer
  // vibrates.
  HoldFunctionUntil("the ring", [] { return Progress() > 0.3f; });
  EXPECT_EQ(item.taps, 3);
  EXPECT_EQ(vibrations(), 2);
  Wait(0.6f);
  EXPECT_EQ(Progress(), 0);

  LongPressFunction();
  // A completed long press is not counted as a tap as well.
  EXPECT_EQ(item.taps, 3);
  EXPECT_EQ(item.longPresses, 1);
  EXPECT_EQ(Progress(), 0);
}

TEST(ScreenControl, APressThatTakesOrThrowsABoxDoesNothingElse) {
  yard::Start();
  MyBox& box = Deliver(apples);
  GoTo(box);
  {
    // The finger stays down until the end of this block, well past the moment the box is taken.
    const Finger thumb(Reach(ObjectOf(Control::Function)));
    Wait(2);
  }
  EXPECT_EQ(Player().CarriedBox(), box);

  Face(90);
  // Stands where the gaze falls once the box has left the hands, so a hold that went on acting
  // would tap it.
  const yard::Probe& beyond = yard::MakeProbe(Legs().Head().ToWorld({0, 0, 9}));
  HoldFunctionUntil("the throw", [&] { return !box.HasBeTake(); });
  EXPECT_EQ(beyond.taps, 0);
  EXPECT_EQ(Player().CurrentState(), 空手);
}

TEST(ScreenControl, ACartonIsOpenedByItsButtonAndUnloadedByAHold) {
  yard::Start();
  MyBox& box = Deliver(cereal);
  GoTo(box);
  EXPECT_EQ(Shown("物品信息/Count"), "Quantity: 12");
  Tap(Control::Function);
  Tap(Control::BoxSwitch);
  GoTo(DryRack().Layouts().at(1));
  // The carton holds 12, and five on the layer leave 7.
  HoldFunctionUntil("five on the layer", [&] { return box.hasCount == 7; });
  EXPECT_EQ(Shown("物品信息/Count"), "Quantity: 5");

  Face(180);
  Tap(Control::Function);
  EXPECT_FALSE(Player().CarriedBox() || IsShown(Control::BoxSwitch) || FindShown("主要功能按钮/Throw"));
}

TEST(ScreenControl, ARackIsLiftedTurnedAndPlacedOrPutBack) {
  yard::Start();
  const SceneObject& rack = DryRack().Object();
  const Vec3 home = rack.Position();
  // Leaves the rack in hand, moved and turned once, so that both endings start from the same
  // state.
  const auto carryAway = [] {
    GoTo(DryRack().Layouts().at(1));
    LongPressFunction();
    Face(180, 30);
    Wait(1);  // It cannot be turned while it squares itself up.
    Tap(Control::TurnRight);
    Wait(1);
  };

  carryAway();
  Tap(Control::CancelPlace);
  Wait(1.5f);
  // Cancelling undoes both the move and the turn to the right, as far as the position shows.
  EXPECT_THAT(rack.Position(), test::IsNear(home, 0.01f));

  carryAway();
  Tap(Control::Place);
  EXPECT_EQ(Player().CurrentState(), 空手);
  EXPECT_FALSE(IsShown(Control::Place));
  EXPECT_GT(glm::distance(rack.Position(), home), 1);
  EXPECT_NEAR(rack.Euler().y, 90, 0.1f);
}

TEST(ScreenControl, HandsThatHoldARackTakeNothingElse) {
  using enum E_ItemType;
  yard::Start();
  MyBox& box = Deliver(apples);
  GoTo(DryRack().Layouts().at(1));
  LongPressFunction();
  Face(180, -30);
  // The number is how many taps should reach the item while a rack is held: of these types, only
  // 运营标志 gets one.
  for (const auto& [type, taps] : {std::pair(容器, 0), {货架, 0}, {收银台, 0}, {运营标志, 1}}) {
    yard::Probe& item = yard::MakeProbe(Legs().Head().ToWorld({0, 0, 1}), type);
    Tap("物品信息");
    EXPECT_EQ(item.taps, taps) << EnumName(type);
    item.Object().Destroy();
    // Lets the gaze drop the destroyed probe before the next one takes its place.
    Step(2);
  }
  EXPECT_FALSE(Player().TakeTheBox(box));
}

TEST(ScreenControl, SellingIsOutOfReachAndPaysNothing) {
  yard::Start();
  EXPECT_FALSE(FindShown("卖出.btn") || FindShown("卖出面板"));
  const float money = DataManager::GetCurrentMoney();
  // The button is hidden in play, so it is forced on to show that even tapping through the sale
  // leaves the money unchanged.
  FindShown("屏幕控制")->FindDescendant("卖出.btn")->SetActive(true);
  Tap("卖出.btn");
  Tap("卖出OK.btn");
  test::TakeErrors();
  EXPECT_EQ(DataManager::GetCurrentMoney(), money);
}

TEST(ScreenControl, TheTutorialGatesTheShopAndReachesItsElements) {
  // The step is stored before the game starts, in place of the usual free-play save.
  yard::Start({}, [] { store::SetInt("TUTORIAL_STEP", 4); });
  BaseUI& screen = *UIManager::Instance()->TryGetUIScript(E_UiId::ScreenControl);
  EXPECT_FALSE(IsShown(Control::Shop));
  EXPECT_EQ(screen.GetElementRTByID("btn.shop"), ObjectOf(Control::Shop).GetRect());
  EXPECT_FALSE(screen.GetElementRTByID("btn.other") || screen.GetElementRTByID("shop"));
  // The two failed lookups together log a single error.
  EXPECT_EQ(test::TakeErrors().size(), 1);

  // Ends with -1 to show that the hand left by hint 1 is taken away again.
  for (const int hint : {0, 1, -1}) {
    screen.SetTutorialStepBehaviour(hint);
    EXPECT_EQ(bool(FindShown("教程小手")), hint == 0);
    EXPECT_EQ(bool(FindShown("教程小手（移动")), hint == 1);
  }
}

}  // namespace
