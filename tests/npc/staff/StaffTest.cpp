/*
 * Runs the shop with its two workers, the cashier who serves at the counter and the porter who
 * empties boxes onto the racks, and checks goods, money and hired time. Hires are either written
 * into the store before the shop loads or made in play, and the records under the two save keys
 * are read back to check the time left. A worker is hired with time running, or stands by without
 * a job once the service has been bought. The long run makes its checks of stock and crowding
 * while it waits.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Volume.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonalSpace.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/Hiring.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

using namespace engine;
using namespace playtest;
using namespace test;

namespace {

constexpr int cashierService = 22, porterService = 23;
constexpr int crate = 1, carton = 2;

// Must run before the people are loaded, so it is called from the callback of the enter call. The
// cashier's record is a text split by semicolons, the porter's a JSON object; units is 64 bits
// wide so that a test can write more than an int holds.
void SaveHires(int64_t units) {
  GameTool::SetString(Npc_Cashier::WOKER_SAVE_DATA_KEY, fmt::format("0;1,2,3;{}", units));
  GameTool::SetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY,
                      fmt::format(R"({{"sex":1,"remainingWorkingTime":{},"dressID":"3,2,1"}})", units));
}

std::string NameUnderGaze(NpcWorker& worker) {
  worker.OnLookMe(*GameDefine::p_Control);
  worker.OnNotLookMe(*GameDefine::p_Control);
  return worker.ItemName();
}

int UnitsNotSold() {
  int units = RackManager::Instance()->AllGoodsCount();
  for (const CaseData& box : DataManager::GetCaseDataList()) units += box.count;
  for (const auto& customer : People().Customers()) {
    // A customer's goods count only as long as its own record is stored. When the record goes, at
    // the sale, the same units are added to sold, and counting both would break the balance.
    if (GameTool::HasKey(customer->ID())) units += std::ssize(customer->OnBuyGoods());
  }
  return units;
}

// Counts the frames in which somebody who keeps to the walkable ground is off it, or inside somebody else.
struct CrowdWatch {
  void Look() {
    for (const PersonalSpace* person : PersonalSpace::All()) {
      if (!person->Object().GetComponentInParent<Npc_Behaviour>()->NavCtrl()) continue;
      const Vec3 place = person->Object().Position();
      const auto within = [&](float distance, Vec3 point) {
        return glm::length((point - place) * onTheLevel) < distance;
      };
      const auto cashier = person->Object().GetComponentInParent<Npc_Cashier>();
      if (!cashier && !within(0.25f, *navigation::NearestPoint(place))) ++insideThings;
      for (const PersonalSpace* other : PersonalSpace::All()) {
        // Both sides of a pair are visited, so two walkers inside each other for one frame add 2,
        // and the limit of 30 in the long run is 15 such frames.
        if (other != person && within(0.3f, other->Object().Position())) ++insideOthers;
      }
    }
  }

  int insideThings = 0;
  int insideOthers = 0;
};

TEST(Staff, RunTheShopForThreeDaysAndEveryUnitIsAccountedFor) {
  std::vector<CaseData> boxes;
  for (int i = 0; i < 3; ++i) {
    boxes.insert(boxes.end(), {{crate, apples, 12}, {carton, bread, 12}, {crate, bananas, 12}, {carton, water, 12}});
  }
  EnterShopWithPeople([&] {
    SaveHires(3 * GameDefine::OneDayTime);
    DataManager::SaveCaseDataList(boxes);
  });
  const int delivered = UnitsNotSold();
  const float moneyBefore = DataManager::GetCurrentMoney();
  int sold = 0, sales = 0;
  float takings = 0;
  std::map<std::string, std::vector<float>> baskets;  // The goods are gone by the end of a sale.
  // The paying customer is found by its state Null, and at() throws if watch had not noted its
  // basket before, so a sale that skipped 开始结算 would not pass unseen.
  EventDispatcher::AddListener(E_MessageType::顾客结账完毕, Callback<>([&] {
                                 const auto& prices = baskets.at(AwaitCustomerIn(CustomerState::Null)->ID());
                                 ++sales;
                                 sold += std::ssize(prices);
                                 for (const float price : prices) takings += price;
                               }));
  CrowdWatch crowd;
  // Serves as the condition of the wait, so the balance is checked at each poll and not just at
  // the day's end.
  const auto watch = [&] {
    crowd.Look();
    Expect(UnitsNotSold() + sold == delivered, "every unit to be somewhere");
    for (const auto& customer : People().Customers()) {
      if (customer->State() != CustomerState::开始结算) continue;
      // Prices are appended on each look, so the sums hold only if a customer is seen once in
      // 开始结算. With two looks, a basket of 3 would count as 6 sold and upset the balance.
      for (const auto& product : customer->OnBuyGoods()) baskets[customer->ID()].push_back(product->price);
    }
    return TimeManager::Instance()->IsNight() && People().Customers().empty();
  };

  for (int day = 0; day < 3; ++day) {
    const int salesBefore = sales;
    SwitchSign(true);
    WaitUntil("the day to end and the last customer to leave", watch, 280);
    EXPECT_GE(sales - salesBefore, 8) << "day " << day;
    EXPECT_EQ(DataManager::CustomersNum(), sales - salesBefore);
    EXPECT_EQ(People().InShopNpcCount(), 0);
    TimeManager::Instance()->NextDay();
    DataManager::RestValueData();
  }

  Wait(2);
  // What is missing from the 12 boxes was thrown away, and each brings 0.1: with 9 binned the
  // money must be 0.9 above the takings.
  const int binned = std::ssize(boxes) - BoxManager::Instance()->BoxCount();
  EXPECT_GE(binned, 8);
  EXPECT_NEAR(DataManager::GetCurrentMoney() - moneyBefore, takings + 0.1f * binned, 0.005f);
  EXPECT_EQ(crowd.insideThings, 0);
  EXPECT_LE(crowd.insideOthers, 30);
}

TEST(Staff, ASavedHireComesBackWithoutTheServiceAndASecondOfferOnlyAddsTime) {
  EnterShopWithPeople([] { SaveHires(730); });
  const Handle<Npc_Cashier> cashier = People().Cashier();
  const Handle<Npc_Remover> porter = People().Remover();
  ASSERT_TRUE(cashier && porter);
  EXPECT_EQ(cashier->GetComponent<Npc_Dressed>()->DressedID(), "1,2,3");

  People().CreateCashierNpc(NpcManager::anySex, "", 600);
  People().CreateRemover(600);
  EXPECT_EQ(People().Cashier(), cashier);
  EXPECT_EQ(People().Remover(), porter);
  // 730 + 600 = 1330 units. With 600 to a day and 25 to an hour that is 2 days and 130 left, which
  // makes 5 whole hours.
  EXPECT_EQ(NameUnderGaze(*cashier), "Cashier((2d05h))");

  // With the shop closed only the porter's time runs, and at one pace.
  Wait(61);
  EXPECT_EQ(GameTool::GetString(Npc_Cashier::WOKER_SAVE_DATA_KEY), "0;1,2,3;1330");
  // 1330 - 60 = 1270. If the second offer had started a count of its own, about 120 would be gone.
  EXPECT_THAT(GameTool::GetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY),
              testing::MatchesRegex(R"(\{"sex":1,"remainingWorkingTime":1270(\.0)?,"dressID":"3,2,1"\})"));
}

// Cut to an int, the cashier's time would be 600 units, and look like a hire.
TEST(Staff, AHireThatNoOfferReachesIsToldAndNobodyComesBack) {
  // The number is 2^32 + 600. The porter's time comes back rounded, which is why only the digits
  // 4294968 are matched, while the cashier's text is quoted as stored.
  EnterShopWithPeople([] { SaveHires(4'294'967'896); });
  EXPECT_FALSE(People().Cashier() || People().Remover());
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("WOKER_CASHIER holds the text \"0;1,2,3;4294967896\"")));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("NPC_REMOVER_DATA's remainingWorkingTime holds 4294968")));
}

TEST(Staff, StandByOnceBoughtAndAreReplacedWhenTheirTimeIsUp) {
  EnterShopWithPeople();
  EXPECT_FALSE(People().Cashier() || People().Remover());
  for (const int service : {cashierService, porterService}) UnlockData::UnlockLicense(service, LicenseKind::server);
  Wait(1.6f);
  EXPECT_EQ(NameUnderGaze(*People().Remover()), "Porter");

  // Handles to the bodies tell the old workers from their successors, since People() hands out
  // whoever has the post at the moment.
  const Handle<SceneObject> cashier = People().Cashier()->Object(), porter = People().Remover()->Object();
  People().Cashier()->BeingHired(10);
  People().Remover()->BeingHired(30);
  EXPECT_EQ(NameUnderGaze(*People().Remover()), "Porter((1h))");
  // The cashier's time runs only while the shop is open, so the sign has to go on for its 10 units
  // to run out.
  SwitchSign(true);
  WaitUntil("the cashier to serve", [] { return SettlementManager::instance->OnAutoState(); });

  // Hired again on the way out, it turns back.
  WaitUntil("the cashier to leave", [] { return !SettlementManager::instance->HasCashier(); });
  // The counter is already free but the body has not gone, so this offer goes to the same cashier
  // and gives it 10 more units.
  People().CreateCashierNpc(NpcManager::anySex, "", 10);
  WaitUntil("the cashier to serve again", [] { return SettlementManager::instance->OnAutoState(); });

  WaitUntil(
      "both to have gone home", [&] { return !cashier && !porter; }, 150);
  EXPECT_FALSE(GameTool::HasKey(Npc_Cashier::WOKER_SAVE_DATA_KEY));
  EXPECT_FALSE(GameTool::HasKey(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY));
  EXPECT_FALSE(People().Cashier()->HasJob() || People().Remover()->HasJob());
}

TEST(Staff, OneWhoStandsByIsHiredByATap) {
  EnterShopWithPeople();
  DataManager::AddMoney(2000, "");
  UnlockData::UnlockLicense(porterService, LicenseKind::server);
  Wait(1.6f);
  Use(*People().Remover());
  ASSERT_TRUE(Hire(7, 0));
  EXPECT_EQ(NameUnderGaze(*People().Remover()), "Porter((7d00h))");
}

TEST(Staff, OnTheFirstDayATemporaryCashierIsFollowedByTheOfferOfAnother) {
  RecordingChannel::Install();
  EnterShopWithPeople();
  SwitchSign(true);
  People().CreateCashierNpc(NpcManager::anySex, "", 1);
  // The service was not bought, so nobody takes the place of the one who left, and the post stays
  // empty until the offer is accepted.
  WaitUntil(
      "the cashier to leave", [] { return !People().Cashier(); }, 60);
  Tap("try_btn");
  WaitUntil("the next one", [] { return bool(People().Cashier()); });
  EXPECT_THAT(GameTool::GetString(Npc_Cashier::WOKER_SAVE_DATA_KEY), testing::EndsWith(";600"));
}

TEST(Staff, ThePorterGetsOverABoxThatIsClearedAwayAndThrowsBackOneWithNoPlace) {
  const auto isChilled = [](int id) { return ItemData::ReadType(id) == E_GoodsType::冰鲜; };
  EnterShopWithPeople([] {
    SaveHires(600);
    DataManager::SaveCaseDataList({{carton, bread, 2}});
  });
  const Npc_Remover& porter = *People().Remover();
  WaitUntil(
      "an emptied box", [&] { return porter.CarriedBox() && porter.CarriedBox()->hasCount == 0; }, 60);
  // Taken after the box is empty but before it is cleared: the 0.1 at the end is for that box
  // alone, and the one thrown back brings nothing.
  const float money = DataManager::GetCurrentMoney();
  EventDispatcher::TriggerEvent(E_MessageType::ClearAllEmptyBox);

  BoxManager::Instance()->BoxGenerateByID(*std::ranges::find_if(ItemData::GetValidGoodsIDs(), isChilled), false, 1);
  WaitUntil(
      "the next box", [&] { return bool(porter.CarriedBox()); }, 60);
  const Handle<MyBox> box = porter.CarriedBox();
  WaitUntil(
      "it to be thrown back", [&] { return !porter.CarriedBox(); }, 90);
  EXPECT_FALSE(box->HasBeTake());
  EXPECT_FLOAT_EQ(DataManager::GetCurrentMoney(), money + 0.1f);
}

// A box that the player has looked at is still the porter's business once the porter carries it.
TEST(Staff, ThePorterFillsALayerFromABoxThePlayerSawWithNoTipOrOutline) {
  EnterShopWithPeople([] {
    SaveHires(600);
    PrepareStartingRacks({}, {{bread, 6}});
    PrepareBox(E_BoxType::纸箱, bread, 12);
  });
  WaitForBoxes();
  const Handle<MyBox> box = LooseBoxes().front();
  GazeAt(box);
  Face(0, -80);
  const auto& tips = WatchTips();
  WaitUntil(
      "the porter to empty the box", [&] { return !box || box->hasCount == 0; }, 120);
  EXPECT_THAT(tips, testing::IsEmpty());
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) EXPECT_FALSE(rack->IsLit()) << rack->Object().Name();
}

TEST(Staff, ThePorterUnlocksAnAdvertBoxForGood) {
  EnterShopWithPeople([] { SaveHires(600); });
  // The call is repeated until the manager exists and gives back a box; the wait ends at that
  // first success, so one box is made.
  WaitUntil("the box manager", [] { return BoxManager::Instance()->BoxGenerateByID(apples, true, 0.1f); });
  WaitUntil(
      "the apples to be shelved", [] { return RackManager::Instance()->AllGoodsCount() == 12; }, 90);
  EXPECT_EQ(GameTool::GetInt("AD_BOX_ID"), -1);
}

}  // namespace
