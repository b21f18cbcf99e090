/*
 * Plays a shop through its racks: lifting, placing, stocking, saving and loading them. Several
 * cases write saved data or play an earlier run first, so that what a later start shows can only
 * have come through the store. Racks are picked by index with Rack(n), which ties the checks to
 * the order in which racks come into the shop. Goods move through a rack's layers, while
 * RackManager chooses racks and layers and knows the default places.
 */
#include "playtest/player/Retries.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/items/ProductItem.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

// Aiming rack 0 at the very position of rack 1 gets the refusal and its tip. The next start must
// then find two things at once: the default position, so the spot in mid-air was not stored, and 3
// - 1 = 2 goods, so the sale made during the carrying was.
TEST(Racks, ASpotOverAnotherIsRefusedAndNeverSaved) {
  InEarlierRun(
      [] {
        PrepareStartingRacks({{apples, 3}}, {});
      },
      [] {
        const auto& tips = WatchTips();
        LiftRack(Rack(0));
        CarryRackTo(Rack(1).Object().Position(), 0);
        Expect(!TryPlaceRack() && tips.back() == "tips.货架不能放置此处", "a refusal");
        Rack(0).Layouts()[0]->TakeGoods(1);  // A customer makes it save in mid-air.
        Tap(Control::CancelPlace);
      });

  EnterShop();
  EXPECT_THAT(Rack(0).Object().Position(), IsNear(RackManager::Instance()->DefaultFruitRackTF().Position(), 1e-3f));
  EXPECT_EQ(Rack(0).GoodsCount(), 2);
}

TEST(Racks, ADeliveredOneWorksOnceItIsPlaced) {
  const auto order = [] { store::SetString("GOODS_DELIVERY_SQUEUE_DATA", fmt::format("{},0", produceStand)); };
  InEarlierRun(order, [] { Wait(4); });
  // Three starts in which nothing is done. Were the loose rack laid a little higher each time than
  // it was saved, the gains would add up and break the height limit below.
  for (int start = 0; start < 3; ++start) InEarlierRun({}, [] {});

  EnterShop();
  AnswerPopupsAsTheyCome();
  // A new game has racks 0 and 1, so the delivered one is the third.
  RackItem& rack = Rack(2);
  EXPECT_LT(rack.Object().Position().y, 0.6f) << "it does not climb from start to start";
  EXPECT_FALSE(rack.CanUse());
  LiftRack(rack);
  const Vec3 spot = Rack(0).Object().Position() + Vec3(-1, 0, -4);
  CarryRackTo(spot, 90);
  ASSERT_TRUE(TryPlaceRack());
  Step();
  EXPECT_TRUE(rack.CanUse());
  EXPECT_NEAR(rack.Object().Euler().y, 90, 0.01);
  EXPECT_FALSE(IsWalkable(spot)) << "people go round it";
}

// The paths run through a loose rack as though it were not there, and its handle takes the gaze off the layer behind.
TEST(ScriptedPlayer, CarriesOffALooseRackThatLiesBeforeTheLayerItWants) {
  static constexpr int doubleShelving = 51;
  static constexpr Vec3 beforeTheProduce{4.6f, 0, 8.5f};
  EnterShop([] {
    PrepareStartingRacks({{apples, 3}}, {});
    // It stands at (6.5, 0, 9.4), beside the gap that the loose rack is to fill.
    PrepareRack(doubleShelving, beforeTheProduce + Vec3(1.9f, 0, 0.9f), 0);  // The produce stand's other neighbour.
    PrepareLooseRack(doubleShelving, beforeTheProduce, 0);
  });
  AnswerPopupsAsTheyCome();
  // A handle to the rack itself, because the checks go on using it after the player has carried it
  // elsewhere.
  const Handle<RackItem> loose = &Rack(3);
  ASSERT_GT(glm::distance(loose->Object().LocalPosition(), beforeTheProduce), 0.5f) << "a start lays it on free floor";
  // The start has moved the rack away from where it was prepared, so it must be put back by hand
  // to be in the way at all.
  loose->Object().SetLocalPosition(beforeTheProduce);  // Where a push in play may leave it.
  Wait(3);                                             // It settles on the floor.
  ASSERT_FALSE(loose->CanUse());
  ASSERT_THAT(loose->Object().LocalPosition(), IsNear(beforeTheProduce, 0.1f));

  GoTo(Rack(0).Layouts()[0]);
  // Exactly one: the player must clear the way at the first try and not meet the same rack again.
  EXPECT_EQ(CountOf(Retry::RackInTheWay), 1);
  EXPECT_TRUE(loose->CanUse()) << "it was put up where a rack may stand";
}

// Twelve goods less two leave ten, and handing one back starts a refresh with eleven. The other
// stays outside the layer, and the refresh must neither move it nor give one slot to two goods.
TEST(Racks, NoTwoGoodsShareASlotWhenOneIsTakenDuringTheRefresh) {
  EnterShop([] { PrepareStartingRacks({{apples, 12}}, {}); });
  RackLayout& layer = *Rack(0).Layouts()[0];
  ASSERT_EQ(layer.GoodsCount(), 12);
  const auto taken = layer.TakeGoods(2);
  const Vec3 whereTaken = taken[1]->Object().Position();
  ASSERT_TRUE(layer.ReceiveGoods(taken[0]->Object()));
  Wait(4);

  // Compared exactly, since nothing should have touched this one since it was taken.
  EXPECT_EQ(taken[1]->Object().Position(), whereTaken);
  for (const auto& one : layer.Object().Children()) {
    for (const auto& other : layer.Object().Children()) {
      // The first half lets a good pass against itself; each true pair is measured, in both
      // orders.
      EXPECT_TRUE(one == other || glm::distance(one->Position(), other->Position()) > 0.15f);
    }
  }
}

// The first run creates the racks and the second loads them. Had the second added its own as well,
// there would be four, and the saved list of IDs would be longer than these two.
TEST(Racks, ANewGameGetsItsTwoOnlyOnce) {
  InEarlierRun({}, [] {});
  EnterShop();
  ASSERT_EQ(RackManager::Instance()->GetAllRacks().size(), 2u);
  EXPECT_EQ(store::GetString("ALL_RACK_SAVE_KEY"), fmt::format(R"(["{}","{}"])", Rack(0).RackID(), Rack(1).RackID()));
  EXPECT_EQ(RackManager::Instance()->GetTFOfRackByType(E_StorageType::常温包装), Rack(1).Object());
}

TEST(Racks, ADamagedOneDoesNotStopTheOthersAndAStrayOneComesBack) {
  EnterShop([] {
    // Four IDs, one rack: "absent" has no entry, "broken" is cut-off JSON and "noRack" names goods
    // 0. Only "stray" can be built, though it lies nine units down and has null for its layers.
    store::SetString("ALL_RACK_SAVE_KEY", R"(["absent","broken","noRack","stray"])");
    store::SetString("broken", "{");
    store::SetString("noRack", R"({"OnSet":true,"RackGoodsID":0})");
    store::SetString("stray", R"({"OnSet":false,"Pos":[0,-9,0],"RackGoodsID":48,"RackLayoutDatas":null})");
  });
  // Three IDs give no rack but only two errors are logged, so one of the three is passed over
  // quietly.
  EXPECT_EQ(TakeErrors().size(), 2u);
  ASSERT_EQ(RackManager::Instance()->RegisteredRacks().size(), 1u);
  EXPECT_LT(glm::distance(Rack(0).Object().Position(), RackManager::Instance()->DefaultNewRackTF().Position()), 1);
}

TEST(Racks, CustomersPreferFullerLayersAndThePorterEmptierOnes) {
  EnterShop([] { PrepareStartingRacks({}, {{bread, 9}, {4, 3}}); });
  const RackManager& racks = *RackManager::Instance();
  const auto& layers = Rack(1).Layouts();
  int fuller = 0;
  // A layer's chance follows its stock. With 9 and 3 goods the first should win 9 / 12 of the
  // draws, about 750 in 1000, and the margin of 50 is more than three standard deviations.
  for (int draw = 0; draw < 1000; ++draw) fuller += racks.GetRandomRackLayout(nullptr) == layers[0];
  EXPECT_NEAR(fuller, 750, 50);
  // The layer passed in is the one to avoid, so the other stocked layer is the sole choice left.
  EXPECT_EQ(racks.GetRandomRackLayout(layers[0]), layers[1]);
  EXPECT_EQ(racks.GetTheEmptyRackLayoutByType(E_StorageType::常温包装, bread), layers[2]);
  EXPECT_FALSE(racks.HasAvailableRackForBox(E_StorageType::冷冻, bread));

  // Asking for more than there is gives what there is: 3 of the 5. That empties the layer and
  // leaves layers[0] as the only one with goods, which is then returned even though it is the one
  // to avoid.
  EXPECT_EQ(layers[1]->TakeGoods(5).size(), 3u);
  EXPECT_EQ(racks.GetRandomRackLayout(layers[0]), layers[0]) << "the last one, when there is no other";
}

TEST(Racks, OneThatIsOutOfUseIsPassedOverAndOneThatIsRemovedStaysAway) {
  InEarlierRun({}, [] {
    RackManager::Instance()->DestroySingleRackData(Rack(1));
    Step();
  });
  EnterShop();
  ASSERT_EQ(RackManager::Instance()->RegisteredRacks().size(), 1u);

  const auto& tips = WatchTips();
  Rack(0).SetRackEnable(false);
  // The rack is still registered; being disabled is enough to keep it from being chosen.
  EXPECT_FALSE(RackManager::Instance()->GetRandomRackItem(nullptr));
  EXPECT_FALSE(Rack(0).Layouts()[0]->ReceiveGoods(ProductItem::Create(apples, Player().Object())->Object()));
  // One tip for the two attempts: the refused goods report it, while the search for a rack stays
  // silent.
  EXPECT_THAT(tips, testing::ElementsAre("tips.货架未启用"));
}

TEST(Racks, AYawSnapsToTheNearestQuarterAndTiesToTheEarlier) {
  // 45 lies midway between 0 and 90 and goes to 0; 100 is 10 away from 90 and 80 from 180. At the
  // end of the circle, 315 is 45 from both 270 and 0, and 0 wins.
  for (const auto& [yaw, snapped] : {std::pair{45, 0}, {100, 90}, {135, 90}, {190, 180}, {225, 180}, {315, 0}}) {
    EXPECT_EQ(BaseMovableItem::FindClosestAngle(yaw), snapped) << yaw;
  }
}

// Three old entries are counted but only the first can become a rack. Its "1.5,4" holds x and z,
// so it must stand at (1.5, 0, 4).
TEST(OldSaves, RacksStayInTheOldKeysUntilTheyAreStoredAnew) {
  Launch(InTempFolder(), [] {
    PrepareFreePlay();
    store::SetInt("StorageData_Count", 3);
    store::SetString("StorageData_1", R"({"type":2,"pos":"1.5,4","rot":"90","racks":[{"type":3,"count":10}]})");
    store::SetString("StorageData_2", R"({"type":7,"pos":"0,0","rot":"0"})");
    store::SetString("StorageData_3", "{broken");
    store::SetInt("CurrentShopLevel", 4);
  });
  WaitUntil("the racks", [] {
    // Checked each time the wait looks: exactly one of the two keys exists. With neither, a game
    // that ended at that moment would lose its racks; with both, it could load them twice.
    EXPECT_NE(store::Has("StorageData_1"), store::Has("ALL_RACK_SAVE_KEY"));
    return RackManager::IsReady();
  });

  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("（旧货架数据）")));
  ASSERT_EQ(RackManager::Instance()->RegisteredRacks().size(), 1u);
  EXPECT_EQ(Rack(0).Object().LocalPosition(), Vec3(1.5f, 0, 4));
  // The old rack listed one layer, and the stored one has three: the missing two are filled up
  // with goods -1 and count 0.
  EXPECT_THAT(
      store::GetString(Rack(0).RackID()),
      testing::EndsWith(
          R"("RackLayoutDatas":[{"GoodsID":3,"Count":10},{"GoodsID":-1,"Count":0},{"GoodsID":-1,"Count":0}]})"));
  EXPECT_FALSE(store::Has("CurrentShopLevel"));
}

}  // namespace
