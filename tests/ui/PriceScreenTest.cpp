#include <set>

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/player/DataManager.h"
#include "npc/ShopWithPeople.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/Serving.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/racks/GoodsLabel.h"
#include "ui/dialogs/UI_SetValue.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

constexpr int oranges = 6;

std::string PricedGoods() {
  return FindShown("GoodsName.Text", ShownScreen(E_UiId::SetValue))->GetComponent<Text>()->GetText();
}

// Emptied, and maybe binned too.
bool BoxesAreEmpty() {
  return std::ranges::all_of(BoxManager::Instance()->Boxes(), [](const auto& box) { return box->hasCount == 0; });
}

// As it was played: in Chinese, the player slides the oranges to 3.69, and before 确定 the porter empties a box of
// bananas and one of oranges, both still at cost. Each box asks for a price a second later.
TEST(PriceScreen, KeepsToItsGoodsWhileThePorterEmptiesBoxesAtCostAndTheirTurnsComeAfter) {
  EnterShopWithPeople([] {
    store::SetString("USE_LANGUAGE_NAME", "简体中文");
    GameTool::SetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY,
                        R"({"sex":1,"remainingWorkingTime":600,"dressID":"3,2,1"})");
    PrepareStartingRacks({{oranges, 6}}, {});
    PrepareBox(E_BoxType::木架箱, bananas, 1);
    PrepareBox(E_BoxType::木架箱, oranges, 1);
  });
  WaitForBoxes();
  Use(Rack(0).Layouts()[0]->Label());
  ASSERT_EQ(PricedGoods(), "橙子");
  Slider& slider = *FindShown("Prices.Slider")->GetComponent<Slider>();
  std::set<std::string> shown;
  float confirmed = 0;
  {
    const FrameWatch watch([&] { shown.insert(PricedGoods()); });
    Finger finger(Reach(slider.Object()));
    finger.MoveTo(slider.PointOf(3.69f));
    confirmed = slider.Value();
    WaitUntil("the porter to empty both boxes", BoxesAreEmpty, 120);
    Wait(1.5f);
  }
  EXPECT_THAT(shown, testing::ElementsAre("橙子"));
  EXPECT_FLOAT_EQ(slider.Value(), confirmed) << "the price under the finger";
  ASSERT_GT(confirmed, 3.5f);
  Tap("OK.btn");
  EXPECT_NEAR(DataManager::GetProductPrice(oranges, 0), confirmed, 0.005f);
  EXPECT_NEAR(ProductItem::SalePrice(oranges), confirmed, 0.005f) << "what the next customer pays";

  WaitUntil("the bananas' turn", [] { return bool(ShownScreen(E_UiId::SetValue)); });
  EXPECT_EQ(PricedGoods(), "香蕉");
  EXPECT_FLOAT_EQ(DataManager::GetProductPrice(bananas, 0), 1.2f);
  Tap("Close", ShownScreen(E_UiId::SetValue));
  Wait(2);
  EXPECT_FALSE(ShownScreen(E_UiId::SetValue)) << "the oranges' request lapsed with their new price";
}

// A request that comes while the player is busy waits until nothing else is up: not over another screen, and not at
// the counter, whose payment panel is where the price screen's taps would have gone.
TEST(PriceScreen, WaitsUntilNoOtherScreenIsUpAndNoPaymentIsOpen) {
  EnterShop([] { PrepareStartingRacks({{apples, 12}}, {}); });
  AnswerPopups();
  const auto asksInVain = [](const char* while_) {
    UI_SetValue::AskForPrice(apples);
    Wait(2);
    EXPECT_FALSE(ShownScreen(E_UiId::SetValue)) << while_;
  };
  // What closing a screen brings comes first: the computer's gift, or the counter's offer of a cashier.
  const auto dismissFollowers = [&] {
    for (const auto& [follower, button] :
         {std::pair{E_UiId::SurpriseReward, "获取按钮"}, {E_UiId::TempHireCashier, "give_up_btn"}}) {
      if (const auto shown = ShownScreen(follower)) {
        asksInVain(button);
        Tap(button, shown);
      }
    }
  };
  const auto showsOnceFree = [] {
    WaitUntil(
        "the price screen", [] { return bool(ShownScreen(E_UiId::SetValue)); }, 2);
    Tap("Close", ShownScreen(E_UiId::SetValue));
  };
  for (const E_UiId other : {E_UiId::AchiMission, E_UiId::PrizeWheel, E_UiId::Shop}) {
    UIManager::Instance()->ShowUI(other);
    asksInVain(EnumName(other).c_str());
    UIManager::Instance()->ReturnBeforeUI(other);
    dismissFollowers();
    showsOnceFree();
  }

  SwitchSign(true);
  NpcManager::instance->ForceFastCreateInShopNpc(1, true);
  EnterCounter();
  WaitUntil("a customer at the counter", IsCustomerWaiting, 90);
  ScanGoods();
  ASSERT_NE(SettlementManager::instance->OpenPayment(), E_PaymentType::None);
  asksInVain("during a payment");
  TakePayment();
  asksInVain("at the counter");
  Tap("退出收银.btn");
  dismissFollowers();
  showsOnceFree();
}

}  // namespace
