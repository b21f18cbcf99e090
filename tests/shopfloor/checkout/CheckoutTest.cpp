#include <set>

#include "CheckoutFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "playtest/player/Walking.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/CheckSettlementItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "support/LogWatch.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CheckoutTest = CheckoutFixture;

TEST_F(CheckoutTest, TheQueueHasFourSpotsAtLevelOneAndKeepsItsOrder) {
  Start();
  std::vector<Handle<StandInCustomer>> queue;
  for (int i = 0; i < 6; ++i) queue.emplace_back(Queue());
  // Folds both outcomes into one number: the index of the spot, or the negated place in the queue
  // for someone without a spot. The fifth customer has index 4 and gives -4.
  const auto placeOf = [](StandInCustomer& customer) {
    int index = -1;
    Handle<SceneObject> spot;
    return Checkout().TryGetRankPosTF(customer, index, spot) ? spot->SiblingIndex() : -index;
  };
  EXPECT_EQ(placeOf(*queue[3]), 3);
  EXPECT_EQ(placeOf(*queue[4]), -4);

  // Only the head of the queue may leave. This call is refused with an error and must not move
  // anyone, which the later places confirm.
  Checkout().RemoveFromCashList(*queue[1]);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("尝试移除非队首NPC: Stand-in")));
  Checkout().RemoveFromCashList(*queue[0]);
  EXPECT_EQ(placeOf(*queue[4]), 3);

  // This customer now heads the queue. Its destruction has to free the place without a call to
  // RemoveFromCashList, so customers 2 to 5 end up on spots 0 to 3.
  queue[1]->Destroy();
  Step();
  EXPECT_EQ(placeOf(*queue[2]), 0);
  EXPECT_EQ(placeOf(*queue[5]), 3);
}

TEST_F(CheckoutTest, PeopleCanWalkToEveryQueueSpotAndToTheCashiersPlace) {
  Start();
  const auto isReachable = [](const SceneObject& spot) {
    // Compares the end of the path with the spot itself, since a path may stop short of a place it
    // can't reach. Height is left out of the distance.
    const Vec3 end = navigation::FindPath(ShopManager::instance->DoorPos(), spot.Position()).back();
    return glm::length((end - spot.Position()) * Vec3(1, 0, 1)) < 0.1f;
  };
  // This state blocks the way to the cashier's place, and 0 opens it again. The queue spots are
  // checked while it is blocked.
  Checkout().SetTableNavDoorState(0b11);
  for (const auto& spot : SceneObject::FindByName("排队位置")->Children()) {
    EXPECT_TRUE(isReachable(*spot)) << spot->SiblingIndex();
  }
  EXPECT_FALSE(isReachable(Checkout().TableTransform()));
  Checkout().SetTableNavDoorState(0);
  EXPECT_TRUE(isReachable(Checkout().TableTransform()));
}

TEST_F(CheckoutTest, ThePaymentWaitsForTheLastProduct) {
  Start();
  EnterCounter();
  const StandInCustomer& customer = Queue();
  ProductItem& first = MakeProduct(2.5f);
  Checkout().AddProductsToArea(first, false);
  Wait(0.6f);
  TapProduct(first);
  // The product has just been tapped, so this counts it a second time. The final bill of 350
  // cents, 2.50 and 1.00, shows that it was added once.
  Checkout().CounterProduct(first);
  EXPECT_EQ(Shown("Name").GetText(), "Apple");
  EXPECT_EQ(Shown("Price").GetText(), "$2.50");
  EXPECT_THAT(customer.states, IsEmpty());

  PutDown({1});
  EXPECT_EQ(ServeCustomer().billCents, 350);
}

TEST_F(CheckoutTest, OnlyWhatLiesOnTheCounterIsScanned) {
  Start();
  EnterCounter();
  Queue();
  PutDown({1});
  Wait(0.6f);
  // Right in front of the customer's apple.
  ProductItem& stray = MakeProduct(100);
  stray.Object().SetActive(true);
  // At 30% of the way from the submitted apple to the cashier's place, the stray lies in front of
  // the apple as seen from there. Had it been scanned, its price of 100 would show in the bill.
  stray.Object().SetPosition(
      Lerp(Checkout().SubmittedProductsList()[0]->Position(), Checkout().TableTransform().Position(), 0.3f));
  EXPECT_EQ(ServeCustomer().billCents, 100);
  TapProduct(stray);
  EXPECT_EQ(Checkout().GetAllProductsPrice(), 0);
}

// A point on the element from which the scanner's ray would reach goods, as a finger's tap there would be.
std::optional<Vec2> PointOverGoods(const SceneObject& element) {
  const Rect area = element.GetRect()->LocalRect();
  for (float y = 0.1f; y < 1; y += 0.1f) {
    for (float x = 0.1f; x < 1; x += 0.1f) {
      const Vec2 point = element.ToWorld(Vec3(area.min + area.Size() * Vec2(x, y), 0));
      // Looks at all hits, not just the nearest, so goods behind another collider count as well.
      for (const auto& hit : physics::RaycastAll(Camera::Main()->ScreenPointToRay(point), 2.5f)) {
        if (hit.collider->GetComponent<ProductItem>()) return point;
      }
    }
  }
  return std::nullopt;
}

// A dialog that opens over the counter takes the taps on it, even where goods lie behind it and the tap closes it;
// once it has gone, the same tap scans.
TEST_F(CheckoutTest, ATapScansTheGoodsUnlessADialogOverThemTakesIt) {
  Start();
  EnterCounter();
  Queue();
  PutDown({1, 1, 1, 1});
  Wait(0.6f);
  std::optional<Vec2> point;
  for (const auto& [dialog, button] : {std::pair{E_UiId::SurpriseReward, "获取按钮"}, {E_UiId::SetValue, "OK.btn"}}) {
    SCOPED_TRACE(button);
    UIManager::Instance()->ShowUI(dialog);
    // Tells the price dialog which goods it is about; the other dialog needs no such message.
    if (dialog == E_UiId::SetValue) EventDispatcher::TriggerEvent(E_MessageType::SetValueInfo, apples);
    Wait(1);
    point = PointOverGoods(*FindShown(button, ShownScreen(dialog)));
    ASSERT_TRUE(point) << "the button lies over no goods";
    TapAt(*point);
    EXPECT_FALSE(ShownScreen(dialog));
    EXPECT_EQ(Checkout().SubmittedProductsCount(), 4);
    // Lets the scanner's sleep time pass, so that it can't be the reason why the next tap scans
    // nothing.
    Wait(CheckSettlementItem::CheckSleepTime);
  }
  EXPECT_EQ(Checkout().GetAllProductsPrice(), 0);

  // The point still lies where the last dialog's button was. With the dialog gone, the tap takes
  // one of the four goods.
  TapAt(*point);
  EXPECT_EQ(Checkout().SubmittedProductsCount(), 3);
}

TEST_F(CheckoutTest, AProductWithoutASlotIsSoldLikeAnyOther) {
  Start();
  const StandInCustomer& customer = Queue();
  // Built by hand instead of through ProductItem::Create, so it has nothing but an id. The
  // checkout logs an error for it but must still take it as the last product and open the payment.
  auto& shapeless = SceneObject::Create("Shapeless").AddComponent<ProductItem>();
  shapeless.id = apples;
  Checkout().AddProductsToArea(shapeless, true);
  EXPECT_FALSE(test::TakeErrors().empty());
  Checkout().CounterProduct(shapeless);
  EXPECT_THAT(customer.states, ElementsAre(1, 2));
}

TEST_F(CheckoutTest, FourOfAnyGoodsAreWithinReachOnATablet) {
  Start(PrepareStockedShop, {.screenSize = {1024, 768}});
  EnterCounter();
  Checkout().SetSettlementMethod(Method::Card);
  // Stops at the first id that is not goods, so it covers all goods only while their ids run on
  // from 0 without a gap. The prices of 0 mean that no amount has to be keyed before ok.
  for (int id = 0; IsGoods(ItemData::ReadType(id)); ++id) {
    SCOPED_TRACE(id);
    PutDown({0, 0, 0, 0}, id);
    Wait(0.6f);
    ScanGoods();
    Checkout().OnCounterButton("function,ok");
  }
}

TEST_F(CheckoutTest, ACashierWhoArrivesAmidTheGoodsSellsThemOnce) {
  Start();
  int sales = 0;
  EventDispatcher::AddListener(E_MessageType::顾客结账完毕, &Checkout(), [&] { ++sales; });
  const StandInCustomer& customer = Queue();
  Checkout().AddProductsToArea(MakeProduct(2), false);
  Checkout().SetHasCashier(true);
  Checkout().EnterAutoState();
  // Gives the cashier time to act on the first product alone. As it was not flagged as the last,
  // no sale may happen yet; the three together bring 2 + 3 + 4, or 900 cents, in one sale.
  Wait(2);
  PutDown({3, 4});
  Wait(10);
  EXPECT_EQ(sales, 1);
  EXPECT_EQ(IncomeCents(), 900);
  EXPECT_THAT(customer.states, ElementsAre(1, 3));

  // While the cashier is at work, using the register must leave the player empty-handed and away
  // from the counter.
  Use(Checkout().Register());
  EXPECT_EQ(Player().CurrentState(), E_PlayerState::空手);
  EXPECT_TRUE(Checkout().QuitAutoState());
  EnterCounter();
}

TEST_F(CheckoutTest, ACashiersCustomerHoldsWhatTheCashierSeemsToTake) {
  Start();
  Checkout().SetHasCashier(true);
  Checkout().EnterAutoState();
  const auto soundsNow = [] {
    std::set<std::string> playing;
    for (const auto& child : AudioManager::Instance()->Object().Children()) {
      const auto source = child->GetComponent<AudioSource>();
      if (source && source->IsPlaying() && source->Clip()) playing.insert(source->Clip()->name);
    }
    return playing;
  };
  std::set<std::string> held;
  // The kind of payment varies from sale to sale, so several sales are made to see both; the check
  // of held after the loop proves that both came up.
  for (int sale = 0; sale < 8; ++sale) {
    StandInCustomer& customer = Queue();
    PutDown({1});
    WaitUntil("the payment", [&] { return !customer.states.empty(); });
    // As a customer's hand does, in the middle of its reach.
    Wait(0.45f);
    SceneObject& payment = Checkout().GetPaymentObj();
    // Read before the object is destroyed, since afterwards nothing but the cashier's sounds tells
    // which kind it was.
    const bool isCard = payment.Name().starts_with("Card");
    payment.Destroy();
    held.insert(isCard ? "Card" : "Cash");

    std::set<std::string> heard;
    WaitUntil("the sale", [&] {
      // Collected at every check of the wait, because a sound may be over before the sale is.
      heard.merge(soundsNow());
      return customer.states.size() == 2;
    });
    EXPECT_EQ(heard.contains("点击pos机按钮声音"), isCard) << "sale " << sale;
    EXPECT_EQ(heard.contains("收银托盘打开（收取顾客纸钱时）"), !isCard) << "sale " << sale;
    Checkout().RemoveFromCashList(customer);
  }
  EXPECT_THAT(held, ElementsAre("Card", "Cash"));
}

TEST_F(CheckoutTest, AnEmptyShopSendsThePlayerToTheComputer) {
  // PrepareFreePlay alone stocks no racks, unlike the fixture's default, so entering the counter
  // raises the notice.
  Start(PrepareFreePlay);
  EnterCounter();
  Tap("yes_btn", ShownScreen(E_UiId::Notice));
  EXPECT_TRUE(ShownScreen(E_UiId::Shop));
}

TEST_F(CheckoutTest, TheScreensMoveToTheCounterThatIsBought) {
  Start();
  for (const auto& [level, model] : {std::pair{0, "Counter1"}, {3, "Counter3"}, {9, "Counter4"}}) {
    EventDispatcher::TriggerEvent(E_MessageType::OnUpgradeLicense, level, LicenseKind::moneytable);
    // Extending the shop afterwards must not bring back another counter or move the screens off
    // the current one.
    EventDispatcher::TriggerEvent(E_MessageType::OnUpgradeLicense, 2, LicenseKind::space);
    EXPECT_THAT(Shown("Normal/Total").Object().Path(), HasSubstr(model));
    EXPECT_EQ(SceneObject::FindByName("桌模型")->GetComponentsInChildren<MeshRenderer>().size(), 1u);
  }
}

}  // namespace
