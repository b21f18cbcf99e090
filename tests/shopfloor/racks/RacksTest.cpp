#include "shopfloor/Shop.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/items/ProductItem.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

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
  for (int start = 0; start < 3; ++start) InEarlierRun({}, [] {});

  EnterShop();
  AnswerPopupsAsTheyCome();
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

TEST(Racks, NoTwoGoodsShareASlotWhenOneIsTakenDuringTheRefresh) {
  EnterShop([] { PrepareStartingRacks({{apples, 99}}, {}); });
  RackLayout& layer = *Rack(0).Layouts()[0];
  ASSERT_EQ(layer.GoodsCount(), 12);
  const auto taken = layer.TakeGoods(2);
  const Vec3 whereTaken = taken[1]->Object().Position();
  ASSERT_TRUE(layer.ReceiveGoods(taken[0]->Object()));
  Wait(4);

  EXPECT_EQ(taken[1]->Object().Position(), whereTaken);
  for (const auto& one : layer.Object().Children()) {
    for (const auto& other : layer.Object().Children()) {
      EXPECT_TRUE(one == other || glm::distance(one->Position(), other->Position()) > 0.15f);
    }
  }
}

TEST(Racks, AYawSnapsToTheNearestQuarterAndTiesToTheEarlier) {
  for (const auto& [yaw, snapped] : {std::pair{45, 0}, {100, 90}, {135, 90}, {190, 180}, {225, 180}, {315, 0}}) {
    EXPECT_EQ(BaseMovableItem::FindClosestAngle(yaw), snapped) << yaw;
  }
}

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
    EXPECT_NE(store::Has("StorageData_1"), store::Has("ALL_RACK_SAVE_KEY"));
    return RackManager::IsReady();
  });

  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("（旧货架数据）")));
  ASSERT_EQ(RackManager::Instance()->RegisteredRacks().size(), 1u);
  EXPECT_EQ(Rack(0).Object().LocalPosition(), Vec3(1.5f, 0, 4));
  EXPECT_THAT(
      store::GetString(Rack(0).RackID()),
      testing::EndsWith(
          R"("RackLayoutDatas":[{"GoodsID":3,"Count":10},{"GoodsID":-1,"Count":0},{"GoodsID":-1,"Count":0}]})"));
  EXPECT_FALSE(store::Has("CurrentShopLevel"));
}

}  // namespace
