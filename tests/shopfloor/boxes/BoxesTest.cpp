/*
 * Drives boxes, deliveries and the gift box in the running shop, mostly through the player's own
 * actions. A test prepares a save, enters with EnterShop, acts, lets game time pass and then reads
 * the managers, the store or the screen. Saved boxes are there only after WaitForBoxes, so tests
 * that prepare boxes call it before touching one. Goods ids and rack access come from Shop.h, and
 * GoodsInBoxes gives the common view of what the boxes hold.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/ADBox.h"
#include "shopfloor/boxes/FreeGiftBox.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/boxes/TrashCan.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;
using testing::ElementsAre;

// Pairs each box's goods id with the count left in it, in the order in which BoxManager lists the
// boxes. Tests that compare with ElementsAre therefore check that order too.
std::vector<std::pair<int, int>> GoodsInBoxes() {
  std::vector<std::pair<int, int>> contents;
  for (const auto& box : BoxManager::Instance()->Boxes()) contents.emplace_back(box->GoodsId(), box->hasCount);
  return contents;
}

TEST(Boxes, EachRefusalOfStockingIsTold) {
  EnterShop([] {
    // Rack 1 gets water on layer 0 and a full layer of bread on layer 1, while layer 2 is left out
    // of the list. With a carton of bread in hand, each layer thus has a different reason to
    // refuse.
    PrepareStartingRacks({}, {{4, 5}, {bread, 12}});
    PrepareBox(E_BoxType::纸箱, bread, 12);
  });
  WaitForBoxes();
  PickUp(LooseBoxes().front());
  const auto& tips = WatchTips();
  // Returns the latest tip, not necessarily a new one: a refusal that raised no tip would repeat
  // the previous key. The expected keys all differ, so such a silent refusal still fails.
  const auto refusalAt = [&](int rack, int layer) {
    Use(Rack(rack).Layouts()[layer]);
    return tips.empty() ? "" : tips.back();
  };

  // The closed carton has to be tried first, since OpenCarton removes this reason for good.
  EXPECT_EQ(refusalAt(1, 2), "tips.纸箱未打开");
  OpenCarton();
  EXPECT_EQ(refusalAt(1, 0), "tips.手持与目标货架现有不相符");
  EXPECT_EQ(refusalAt(0, 0), "tips.货架类型不符");
  EXPECT_EQ(refusalAt(1, 1), "tips.层已满");
  // None of the refusals may have taken bread out of the carton.
  EXPECT_EQ(Player().CarriedBox()->hasCount, 12);
}

TEST(Boxes, ABoxOnItsWayIntoTheTrashPaysOnce) {
  EnterShop([] {
    PrepareBox(E_BoxType::木架箱, -1, 0);
    PrepareBox(E_BoxType::木架箱, apples, 1);
  });
  WaitForBoxes();
  const Handle<MyBox> empty = LooseBoxes().front();
  EXPECT_EQ(empty->ItemName(), "Empty");
  PickUp(empty);
  BinBox();
  // Raised straight after the throw, before any waiting, so the box is still on its way into the
  // trash while the clearing of empty boxes also finds it.
  EventDispatcher::TriggerEvent(E_MessageType::ClearAllEmptyBox);
  Wait(3);

  // The handle turns false once its box is destroyed. The box with one apple is not empty, so the
  // clearing has to leave it alone.
  EXPECT_FALSE(empty);
  EXPECT_FLOAT_EQ(DataManager::GetCurrentMoney(), 30.1f);
  EXPECT_THAT(GoodsInBoxes(), ElementsAre(std::pair(apples, 1)));
}

TEST(Boxes, OneThrownWhileItIsStillBeingLiftedLandsNearby) {
  EnterShop([] { PrepareBox(E_BoxType::木架箱, apples, 12); });
  WaitForBoxes();
  const Handle<MyBox> box = LooseBoxes().front();
  // Use only starts the lifting. No wait follows, so BeThrow meets the box in mid-movement.
  Use(box);
  ASSERT_TRUE(box->BeThrow());
  Wait(1);
  EXPECT_LT(glm::distance(box->Object().Position(), Player().Object().Position()), 10);
}

TEST(Boxes, EmptyingOneAsksForAPriceOnlyWhileNoneIsSet) {
  EnterShop([] {
    PrepareBox(E_BoxType::木架箱, apples, 1);
    PrepareBox(E_BoxType::木架箱, apples, 1);
  });
  WaitForBoxes();
  // The first box empties while apples have no price, so the dialog appears and AnswerPopups deals
  // with it. The second box holds the same goods and must bring no dialog.
  for (const bool asks : {true, false}) {
    PickUp(LooseBoxes().front());
    Use(LayerFor(apples));
    Wait(1.2f);
    EXPECT_EQ(bool(ShownScreen(E_UiId::SetValue)), asks);
    AnswerPopups();
    BinBox();
    Wait(2);
  }
}

TEST(Deliveries, AnUnknownPackageIsDroppedAndTwoAtOnceBringOneAdvertBox) {
  EnterShop();
  GoodsDeliveryManager& queue = *GoodsDeliveryManager::Instance();
  queue.AddGoodsToQueue(9999);
  // Submitting needs the spawn points, which are not there at once after the start.
  WaitUntil("the spawn points", [&] { return queue.CanArriveNow(); });
  queue.SubmitNewGoodsArrive();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("意外的商品类型")));
  EXPECT_FALSE(store::Has("GOODS_DELIVERY_SQUEUE_DATA"));

  // Each package is submitted right after it is queued, so both arrive almost together. BoxCount
  // stays at 2 because the advert box is not among BoxManager's boxes; it is found by its tag
  // instead.
  for (const int goods : {apples, bread}) {
    queue.AddGoodsToQueue(goods);
    queue.SubmitNewGoodsArrive();
  }
  Wait(3.1f);
  EXPECT_EQ(BoxManager::Instance()->BoxCount(), 2);
  EXPECT_EQ(SceneObject::FindAllByTag("AD_Box").size(), 1u);
  EXPECT_TRUE(FindShown("remover", ShownScreen(E_UiId::TempHireCashier))) << "the order is in, so a porter is offered";
}

TEST(Deliveries, ThreeCasesComeAsFirstThirdSecondWithOneAdvertBox) {
  EnterShop();
  const double ordered = time::Now();
  for (const int goods : {apples, bananas, carrots}) GoodsDeliveryManager::Instance()->AddGoodsToQueue(goods);
  std::vector<double> arrivals;
  for (int count = 1; count <= 3; ++count) {
    // The count must match exactly, so two boxes landing in the same step would skip a value and
    // fail the wait. The expected times after the order are about 30, 31 and 61 seconds.
    WaitUntil(
        "a delivery", [count] { return BoxManager::Instance()->BoxCount() == count; }, 40);
    arrivals.push_back(time::Now() - ordered);
  }

  EXPECT_THAT(GoodsInBoxes(), ElementsAre(std::pair(apples, 12), std::pair(carrots, 12), std::pair(bananas, 12)));
  EXPECT_NEAR(arrivals[0], 30, 1.1);
  EXPECT_NEAR(arrivals[1] - arrivals[0], 1, 0.1);
  EXPECT_NEAR(arrivals[2] - arrivals[1], 30, 1.1);
  ASSERT_EQ(SceneObject::FindAllByTag("AD_Box").size(), 1u);
  // The store keeps the advert box's goods id while the box waits; picking the box up resets it to
  // -1 and adds a fourth case to the three delivered.
  EXPECT_EQ(store::GetInt("AD_BOX_ID"), apples);

  AnswerPopupsAsTheyCome();
  const auto gift = SceneObject::FindByTag("AD_Box")->GetComponent<MyBox>();
  PickUp(gift);
  EXPECT_EQ(gift->ItemName(), "Apple");
  EXPECT_EQ(store::GetInt("AD_BOX_ID"), -1);
  EXPECT_EQ(DataManager::GetCaseDataList().size(), 4u);
}

TEST(Deliveries, NothingIsLostByAKillAtAnyMomentOfTheStart) {
  const auto prepare = [] {
    PrepareStartingRacks({{apples, 7}}, {});
    for (const int goods : {apples, bananas, carrots}) PrepareBox(E_BoxType::木架箱, goods, goods + 1);
    // One package is overdue, one is damaged, and one is far from due.
    const int64_t now = InTempFolder().now;
    store::SetString("GOODS_DELIVERY_SQUEUE_DATA",
                     fmt::format("{},{};x,y;{},{}", bread, now - 99, produceStand, now + 9));
  };
  // The damaged package is told, until a run lives to save the queue without it.
  const auto damageTold = [](const std::vector<std::string>& errors) {
    // Each also accepts an empty list, which suits a run that starts after the queue was saved
    // without the damaged package.
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("package holds the text \"x,y\"")));
  };
  const auto toldAtTheStart = [&](const std::function<void()>& play) {
    return [=] {
      damageTold(LoggedErrors());
      ForgetLoggedErrors();
      play();
    };
  };
  // Only this run prepares the save; the later ones and the final EnterShop continue from whatever
  // the kill left. The kills come 0.2 seconds in, at the first box, and once a single package is
  // left in the queue.
  InEarlierRun(prepare, toldAtTheStart([] { Wait(0.2f); }));
  InEarlierRun(
      {}, toldAtTheStart([] { WaitUntil("the first box", [] { return BoxManager::Instance()->BoxCount() > 0; }); }));
  InEarlierRun({}, toldAtTheStart([] {
                 WaitUntil("the package", [] { return GoodsDeliveryManager::Instance()->Count() == 1; });
               }));

  EnterShop();
  damageTold(test::TakeErrors());
  WaitForBoxes();
  EXPECT_THAT(GoodsInBoxes(), testing::UnorderedElementsAre(std::pair(apples, 1), std::pair(bananas, 2),
                                                            std::pair(carrots, 3), std::pair(bread, 12)));
  // The package for the produce stand is still waiting, while the overdue bread has become a box
  // of 12.
  EXPECT_EQ(GoodsDeliveryManager::Instance()->Count(), 1);
  EXPECT_EQ(RackManager::Instance()->AllGoodsCount(), 7);
}

TEST(GiftBox, GivesOneCaseAndThenRests) {
  EnterShop();
  const auto gift = SceneObject::FindByName("礼物箱子")->GetComponent<FreeGiftBox>();
  const Text& label = *gift->Object().GetComponentInChildren<Text>();
  const std::string invitation = label.GetText();
  Use(gift);
  EXPECT_EQ(label.GetText(), "4:59");
  // The second use falls into the rest, so the queue still holds one package. The rest lasts five
  // minutes, hence the first reading of 4:59 and the wait of 300 seconds.
  Use(gift);
  EXPECT_EQ(GoodsDeliveryManager::Instance()->Count(), 1);
  Wait(300);
  EXPECT_EQ(label.GetText(), invitation);
}

}  // namespace
