/*
 * Plays scenes in the running shop and checks what customers do in them: when they come, how
 * goods, saves and prices follow them, and how the queue moves. A scene enters the shop, stocks
 * racks, turns the sign and steps frames until a customer reaches a given CustomerState. Saved
 * data has to be written in the callback of the enter call, since the customers are restored from
 * it. Handles are kept where a customer may leave, because they turn false once it is gone.
 */
#include "engine/navigation/NavAgent.h"
#include "foundation/player/DataManager.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonalSpace.h"
#include "npc/customers/CustomerIndex.h"
#include "shopfloor/items/ProductItem.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

using namespace engine;
using namespace playtest;
using namespace test;

namespace {

void HireCashier() { People().CreateCashierNpc(NpcManager::anySex, "", GameDefine::OneDayTime); }

// Who it is and what it holds.
std::string Describe(const Npc_Customer& customer) {
  const Npc_Behaviour& body = *customer.GetComponent<Npc_Behaviour>();
  std::string text = fmt::format("{} {} {}:", body.ID(), body.Sex(), body.Dressed()->DressedID().substr(0, 5));
  for (const auto& product : customer.OnBuyGoods()) text += fmt::format(" {}", product->id);
  return text;
}

TEST(Customers, ComeOnlyToAnOpenShopWithGoodsAndThreeAtATime) {
  EnterShopWithPeople();
  // Each refusal is a wait of 25 s that runs out: first the sign is on with bare racks, then the
  // racks are full with the sign off.
  const auto somebodyComes = [] { return WaitFor([] { return !People().Customers().empty(); }, 25); };
  SwitchSign(true);
  EXPECT_FALSE(somebodyComes());
  SwitchSign(false);
  for (const int goods : {apples, bananas, bread, water}) Stock(goods, 12);
  EXPECT_FALSE(somebodyComes());

  // Nobody serves, so four take the queue's spots and three more are left to wander.
  SwitchSign(true);
  int mostAtOnce = 0;
  // The peak is taken frame by frame, because the count drops again when a customer joins the
  // queue. The limit of three holds for those not yet queuing, and 4 queuing + 3 wandering gives
  // the 7 below.
  for (int frame = 0; frame < FramesIn(100); ++frame) {
    Step();
    mostAtOnce = std::max(mostAtOnce, People().InShopNpcCount());
  }
  EXPECT_EQ(mostAtOnce, 3);
  EXPECT_EQ(People().Customers().size(), 7u);
}

TEST(Customers, ClosingSendsTheEmptyHandedHomeButNotOneWhoIsReachingForGoods) {
  EnterShopWithPeople();
  Stock(apples, 12);
  SwitchSign(true);
  // The taker must already be reaching for goods before the sign turns; the two made after it have
  // taken nothing yet and are the ones sent home.
  const Handle<Npc_Customer> taker = AwaitCustomerIn(CustomerState::正在取货);
  const Handle<Npc_Customer> first = People().CreateInShopNpc();
  const Handle<Npc_Customer> second = People().CreateInShopNpc();
  const Handle<SceneObject> leaver = first->Object();
  EXPECT_NE(first->ID(), second->ID());

  SwitchSign(false);
  Step();
  // One step is enough for the two to drop out of the count, though their bodies still have to
  // walk off; the taker counts until it has its goods.
  EXPECT_EQ(People().InShopNpcCount(), 1);
  WaitUntil(
      "the leaver to be gone", [&] { return !leaver; }, 90);
  EXPECT_THAT(People().Customers(), testing::ElementsAre(taker));
  EXPECT_EQ(taker->State(), CustomerState::等待货物滴滴完成);
  EXPECT_EQ(People().InShopNpcCount(), 0);
}

TEST(Customers, OneHoldingGoodsSurvivesARestartAndPaysOnceAtTodaysPrice) {
  TempFolder();  // Made here, so that all three runs share it.
  const JsonValue before = InOwnProcess([] {
    EnterShopWithPeople();
    Stock(apples, 12);
    SwitchSign(true);
    const Handle<Npc_Customer> customer = AwaitCustomerIn(CustomerState::正在取货);
    SwitchSign(false);
    WaitUntil("it to queue", [&] { return customer->State() == CustomerState::去排队; });
    // The price changes after the apples were taken, so the sale in the next run must go by the
    // new price and not by one kept with the goods.
    DataManager::SetProductPrice(apples, 2.5f);
    Step();
    return JsonValue(Describe(*customer));
  });

  InOwnProcess([&] {
    EnterShopWithPeople();
    const Npc_Customer& customer = *People().Customers().at(0);
    Expect(Describe(customer) == before.AsText(), "the same customer with the same goods");
    const int units = std::ssize(customer.OnBuyGoods());
    // Goods in the customer's hands must not also be back on the racks: with 3 in hand, 9 have to
    // be left there.
    Expect(units + RackManager::Instance()->AllGoodsCount() == 12, "every apple to be there");

    const float money = DataManager::GetCurrentMoney();
    HireCashier();
    AwaitCustomerIn(CustomerState::Null);
    Expect(DataManager::GetCurrentMoney() == money + 2.5f * units, "the new price to be paid");
    return JsonValue();  // Killed in the frame of the sale.
  });

  EnterShopWithPeople();
  EXPECT_THAT(People().Customers(), testing::IsEmpty());
}

TEST(Customers, WithoutARecordOrGoodsTheyAreDroppedAndADamagedListKeepsItsBeginning) {
  EnterShopWithPeople([] {
    // Lost has no record, Empty holds no goods and Unknown names a product 999. Cut announces
    // three goods but lists two, and keeps those, 0 and 3. The list is then written anew with one
    // slot, without gaps for the three dropped.
    GameTool::SetString(CustomerIndex::SAVE_DATA_KEY, "4@Lost,1;Empty,0;Unknown,0;Cut,1");
    GameTool::SetString("Empty", "去排队;0,0,0;1,1,1;0");
    GameTool::SetString("Unknown", "去排队;0,0,0;1,1,1;1@999");
    GameTool::SetString("Cut", "去排队;0,0,0;2,1,0;3@0,3");
  });
  EXPECT_EQ(TakeErrors().size(), 3u);
  ASSERT_EQ(People().Customers().size(), 1u);
  EXPECT_EQ(Describe(*People().Customers()[0]), "Cut true 2,1,0: 0 3");
  EXPECT_EQ(GameTool::GetString(CustomerIndex::SAVE_DATA_KEY), "1@Cut,1");
  EXPECT_EQ(People().InShopNpcCount(), 0);
}

// All of them come back at one point of the pavement, and each must find a place of its own there, or the first frame
// shows two bodies in one.
TEST(Customers, ManyBackFromASaveStandApartFromTheirFirstFrame) {
  static constexpr int count = 30;
  EnterShop([] {
    std::string list = fmt::format("{}@", count);
    for (int i = 0; i < count; ++i) {
      const std::string id = fmt::format("Back{}", i);
      list += id + ",0;";
      GameTool::SetString(id, "去排队;0,0,0;1,1,1;1@0");
    }
    list.pop_back();
    GameTool::SetString(CustomerIndex::SAVE_DATA_KEY, list);
  });
  WaitUntil("the customers to be back", [] { return People().HasRestoredPeople(); });
  const auto customers = People().Customers();
  ASSERT_EQ(customers.size(), count);
  for (size_t one = 0; one < customers.size(); ++one) {
    const Vec3 here = customers[one]->Object().GetComponentInChildren<PersonalSpace>()->Object().Position();
    for (size_t other = one + 1; other < customers.size(); ++other) {
      const Vec3 there = customers[other]->Object().GetComponentInChildren<PersonalSpace>()->Object().Position();
      // Put down apart, they never step nearer than half a metre.
      EXPECT_GE(glm::distance(here * onTheLevel, there * onTheLevel), 0.5f) << one << " and " << other;
    }
  }
}

// The first to queue cannot get on: its walk makes no headway. After a while it lets the one behind it go first, and is
// served itself once it can walk again.
TEST(Customers, AHeadOfTheQueueWhoCannotReachTheCounterLetsTheNextGoFirst) {
  EnterShopWithPeople();
  Stock(apples, 12);
  SwitchSign(true);
  const Handle<Npc_Customer> first = AwaitCustomerIn(CustomerState::去排队);
  NavAgent& legs = *first->GetComponent<NavAgent>();
  const float pace = std::exchange(legs.speed, 0.0f);
  Handle<Npc_Customer> second;
  WaitUntil(
      "another in the queue",
      [&] {
        for (const auto& customer : People().Customers()) {
          if (customer != first && customer->State() == CustomerState::去排队) second = customer;
        }
        return bool(second);
      },
      90);
  SwitchSign(false);
  // The cashier is hired only after the second has queued; otherwise the stalled first would have
  // had nobody behind it to let through.
  HireCashier();
  WaitUntil(
      "the second to pay", [&] { return !second || second->State() == CustomerState::Null; }, 40);
  // The comparison rests on the order of the CustomerState values: whatever comes before 开始结算 has
  // not begun to pay.
  EXPECT_LT(first->State(), CustomerState::开始结算) << "the first is where it was";

  legs.speed = pace;
  WaitUntil(
      "the first to go", [&] { return !first; }, 90);
}

TEST(Customers, TheForcedOnesWantOneThingEachAndTheFirstIsFollowed) {
  auto& channel = RecordingChannel::Install();
  EnterShopWithPeople();
  Stock(apples, 12);
  SwitchSign(true);
  People().SetCustomerCanBuyProductsMaxCount(1);
  People().ForceFastCreateInShopNpc(3, true);
  Wait(40);

  for (const auto& customer : People().Customers()) EXPECT_LE(customer->OnBuyGoods().size(), 1u);
  std::vector<std::string> steps;
  for (const JsonValue& event : channel.Events("Customer")) steps.push_back(event["customer_action"].AsText());
  // Three customers were forced in, yet there is one run of init, select and wait: the others
  // report nothing.
  EXPECT_THAT(steps, testing::ElementsAre("init", "select", "wait"));
}

}  // namespace
