// Players who do not do as they are told, or who come back to an awkward save. Each must find the way on.

#include "foundation/player/DataManager.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/boxes/TrashCan.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PMoveAndView.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "support/RecordingChannel.h"
#include "tutorial/Lessons.h"

namespace {

using namespace engine;
using namespace lessons;
using namespace playtest;
using enum E_TutorialState;

// Twelve apples on the rack and the door already open.
void PrepareOpenShop() {
  PrepareApples();
  store::SetString("SHOP_OPEN_DOOR_STATE", "True");
}

// GameTime 526 lies past closing time, which comes at 520; the flags have to say night as well.
void PrepareNight() {
  store::SetFloat("GameTime", 526);
  store::SetString("GameTimeState", "False,True");
}

// The saved box holds milk, not what this step needs. At the end there are 2 boxes, the milk and
// the new crate, and the 12 goods on the racks show that one full load was stocked.
TEST(Straying, WithoutTheCrateAndWithoutGoodsANewCrateComes) {
  constexpr int milk = 14;
  StartAt(摆放货物到货架, [] { PrepareBox(E_BoxType::纸箱, milk, 12); });
  FollowTutorialUntil(丢弃盒子);
  EXPECT_EQ(RackManager::Instance()->AllGoodsCount(), 12);
  EXPECT_EQ(BoxManager::Instance()->BoxCount(), 2);
}

// The saved step asks for a box to be thrown away, but there is none, so the tutorial moves on to
// the price by itself. Closing the price screen unanswered neither completes that step nor blocks
// it.
TEST(Straying, WithoutABoxButWithGoodsThePriceIsNextAndItsScreenMayBeClosed) {
  StartAt(丢弃盒子, PrepareApples);
  AwaitHandOn(ObjectOf(Control::Function));
  EXPECT_EQ(TutorialStep(), 设置价格标签);
  EXPECT_EQ(BoxManager::Instance()->BoxCount(), 0);
  Tap(Control::Function);
  Tap("Close", ShownScreen(E_UiId::SetValue));
  EXPECT_EQ(TutorialStep(), 设置价格标签);
  FollowTutorialUntil(引导开店);
}

// The box is moved aside and the gaze turned to a rack, so the target is missed; the controls must
// stay with the player.
TEST(Straying, ThePlayerIsNotHeldWhileTheGazeMissesTheTarget) {
  StartAt(拿取盒子);
  AwaitHandOn(ObjectOf(Control::Function));
  const Handle<MyBox> box = LooseBoxes().front();
  box->Object().SetPosition(box->Object().Position() + Vec3(2, 0, 0));
  GazeAt(RackManager::Instance()->GetAllRacks().front()->Layouts().front());
  Step(2);
  EXPECT_TRUE(HasControls());

  // Set before the gaze returns to the box: it taps wherever the hand points, and does nothing
  // while no hand is shown.
  whileControlsAreAway = [] {
    if (const auto point = Fingertip()) TapAt(*point);
  };
  TryGazeAt(box);
  FollowTutorialUntil(丢弃盒子);
}

// 8 apples on the rack and 12 in the box make 20, counted over all layers, so none may be left in
// the box when the first layer is full.
TEST(Straying, ABoxThatOverfillsTheFirstLayerGoesOnToTheNext) {
  StartAt(拿取盒子, [] {
    PrepareStartingRacks({{0, 8}}, {});
    PrepareBox(E_BoxType::木架箱, 0, 12);
  });
  FollowTutorialUntil(丢弃盒子);
  EXPECT_EQ(RackManager::Instance()->AllGoodsCount(), 20);
}

// The box is binned before anything is taken out of it, so the tutorial has to go back from
// stocking to picking up a box.
TEST(Straying, AFullBoxInTheTrashCanIsReplaced) {
  StartAt(拿取盒子);
  FollowTutorialUntil(摆放货物到货架);
  const Handle<MyBox> box = Player().CarriedBox();
  box->SetTargetTrashCan(TrashCan::Find());
  box->GoToTrashBox(false);
  AwaitStep(拿取盒子);
  EXPECT_EQ(store::GetString("GET_REWARD_TUTORIAL_STEP"), "");
  FollowTutorialUntil(丢弃盒子);
}

// The day is run to its end at 100 times the speed while the player stands at the sign. The scale
// goes back to 1 before the tutorial is followed, and GameDay 1 in daylight shows that a new day
// was begun on the way.
TEST(Straying, ADayThatEndsInFrontOfTheSignIsFollowedByANewOne) {
  StartAt(引导开店, PrepareApples);
  AwaitHandOn(ObjectOf(Control::Function));
  TimeManager& clock = *TimeManager::Instance();
  clock.DayStart();
  clock.SetTimeScale(100);
  WaitUntil("the night", [&] { return !clock.IsDaylight(); });
  clock.SetTimeScale(1);
  FollowTutorialUntil(引导使用收银台);
  EXPECT_EQ(clock.GameDay(), 1);
  EXPECT_TRUE(clock.IsDaylight());
}

// At night the way out of the counter is open and brings no offer of a cashier. Once the next day
// has begun and the shop is open, the exit key is gone until the step is done.
TEST(Straying, TheCounterCanBeLeftWhileNoCustomerCanCome) {
  StartAt(结账两次, [] {
    PrepareApples();
    PrepareNight();
  });
  AwaitHandOn(ObjectOf(Control::Function));
  Tap(Control::Function);
  WaitUntil("the counter", IsAtCounter);
  EXPECT_TRUE(FindShown("商店.btn", ShownScreen(E_UiId::Counter)));
  TapCounterKey("退出收银.btn");
  EXPECT_FALSE(ShownScreen(E_UiId::TempHireCashier));
  WaitForControls();
  StartNextDay();
  OpenShop();
  EnterCounter();
  EXPECT_FALSE(FindShown("退出收银.btn"));
  FollowTutorialUntil(开始购买商品);
}

// The save already counts one of the two checkouts, so a single customer has to finish the step,
// and the count is then deleted from the store.
TEST(Straying, TheCountOfCheckoutsGoesOnAfterARestartAndTheLastCustomerNeedsNoFollower) {
  auto& channel = test::RecordingChannel::Install();
  StartAt(结账两次, [] {
    PrepareOpenShop();
    store::SetInt("COUNTER_MISSION_COUNT", 1);
  });
  FollowTutorialUntil(结账两次);
  // With every layer emptied, no later customer can find goods, so the step cannot depend on
  // another one coming.
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) {
    for (const auto& layer : rack->Layouts()) layer->TakeGoods(layer->GoodsCount());
  }
  FollowTutorialUntil(开始购买商品);
  // One experience for the one checkout of this run: 2 wanted less 1 saved.
  EXPECT_EQ(DataManager::GetCurrentExp(), 1);
  EXPECT_FALSE(store::Has("COUNTER_MISSION_COUNT"));
  FollowTutorialUntil(商品派送);
  const auto rewards = std::ranges::count_if(
      channel.Events("Currency"), [](const JsonValue& event) { return event["scene"].AsText() == "tutorial_reward"; });
  EXPECT_EQ(rewards, 2);
}

// The computer is opened straight from the counter and the stack of screens cleared, yet its close
// button must still leave the player at the counter.
TEST(Straying, TheComputerThatIsOpenAsStepElevenEndsLeadsBackToTheCounter) {
  StartAt(结账两次, PrepareOpenShop);
  FollowTutorialUntil(开始购买商品);
  UIManager::Instance()->ShowUI(E_UiId::Shop);
  UIManager::Instance()->ClearAllBeforeStack();
  Tap(Element(E_UiId::Shop, "btn.close"));
  EXPECT_TRUE(IsAtCounter());
}

// The finger stays down while thumb lives, here to the end of the test, so the gaze leaves the
// layer in the middle of a hold. A release or a new press would test something else.
TEST(Straying, AHoldThatStocksALayerDoesNotThrowTheBoxWhenTheGazeSlips) {
  StartAt(引导完成, [] { PrepareBox(E_BoxType::木架箱, 0, 12); });
  WaitForBoxes();
  PickUp(LooseBoxes().front());
  GoTo(LayerFor(0));
  const Finger thumb(Reach(ObjectOf(Control::Function)));
  Face(Legs().Head().Euler().y, -80);
  Wait(0.5f);
  EXPECT_FALSE(Player().OnLook());
  EXPECT_TRUE(Player().CarriedBox());
}

// Waiting for the controls as well as the gaze makes sure that the walk is over.
TEST(Straying, TheNoticeOfEmptyRacksWalksThePlayerToABox) {
  StartAt(引导完成, [] { PrepareBox(E_BoxType::木架箱, 0, 12); });
  WaitForBoxes();
  EnterCounter();
  Tap("yes_btn", ShownScreen(E_UiId::Notice));
  WaitUntil("the box under the gaze", [] { return HasControls() && IsGazingAt(*LooseBoxes().front()); });
}

// 12 money does not pay for the cart that the tutorial has filled, so the player must be able to
// empty it and leave the computer.
TEST(Straying, ACartThatCannotBePaidCanBeChanged) {
  StartAt(开始购买商品, [] { store::SetFloat("CurrentMoney", 12); });
  FollowTutorialUntil(完成商品结算);
  AwaitHandOn(Element(E_UiId::Shop, "page.goodsCart.submitBillBtn"));
  EmptyCart();
  CloseComputer();
  WaitForControls();

  // With something affordable in the cart, the close button is out of reach again and the tutorial
  // leads on to the payment.
  constexpr int water = 4;
  AddToCart({water});
  Step(2);
  EXPECT_FALSE(ReachablePoint(Element(E_UiId::Shop, "btn.close")));
  FollowTutorialUntil(结账五次);
}

// Each pair is the saved step and the one it must skip to, as the shop is already open and the
// licenses are held. Every case starts a game in a process of its own; a wait that fails there
// comes back as an exception.
TEST(Straying, WhatWasDoneEarlyIsNotAskedForAgain) {
  const std::pair<E_TutorialState, E_TutorialState> cases[] = {
      {引导开店, 引导使用收银台}, {商品派送, 结账五次}, {许可证, 进入货架购买页}, {商店拓展, 引导完成}};
  for (const auto& [saved, reached] : cases) {
    EXPECT_NO_THROW(InOwnProcess([step = saved, next = reached] {
      StartAt(step, [] {
        PrepareOpenShop();
        store::SetString("Licenses", "1;8;-1;18;&0,True&1,True&8,True&18,True");
      });
      AwaitStep(next);
      return JsonValue();
    })) << EnumName(saved);
  }
}

// The tip counts as shown both in and out of view, so its x decides: -30 is its place once it has
// slid in, after 2 seconds at most. Starting the next day at the end proves that the tip does not
// cover that button.
TEST(Straying, AtNightTheTipShowsInTheComputerAndLeavesTheNextDayInReach) {
  StartAt(购买新货架, PrepareNight);
  const auto isTipIn = [] {
    Wait(2);
    return FindShown("Tip")->GetRect()->AnchoredPosition().x == -30;
  };
  EXPECT_FALSE(isTipIn());
  OpenComputer();
  EXPECT_TRUE(isTipIn());
  CloseComputer();
  EXPECT_FALSE(isTipIn());
  StartNextDay();
}

}  // namespace
