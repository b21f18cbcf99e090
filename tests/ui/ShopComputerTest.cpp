/*
 * Plays with the shop's computer as a player would and checks what it shows, charges and refuses.
 * The tests act through the playtest helpers, such as AddToCart, PayCart and BuyLicense, then read
 * the result from the texts on the screen, the player's data and the events that were sent. The
 * fixture does not start the game by itself: each test calls Start, so that one with its own
 * prices or types can call RewriteItems first. SetMoney and ReachLevel then put the player right
 * at a limit.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFaults.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "shopfloor/clock/TimeManager.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "ui/computer/GoodsCart.h"
#include "ui/computer/GoodsGrid.h"
#include "ui/computer/UI_Shop.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the two tables.
constexpr int apple = 0, banana = 1, bread = 3, orange = 6, produceStand = 48;
constexpr int secondGoodsPermit = 1, secondCounter = 19, counterService = 24, clearService = 25;

class ShopComputer : public testing::Test {
 protected:
  void Start() {
    StartGame({.dataFolder = test::TempFolder()}, PrepareFreePlay);
    EventDispatcher::AddListener(E_MessageType::ShowTips, [this](const std::string& key) { lastTip = key; });
  }
  // Changes some cells of the goods' table, before the start.
  static void RewriteItems(std::initializer_list<std::pair<std::string, std::string>> changes) {
    std::string table = assets::ReadFile("Cfg/ItemCfg.csv");
    // Only the first match is replaced, so the key has to be long enough to hit the right row. A
    // key that is not in the table gives npos, and replace then throws std::out_of_range instead
    // of letting the test run on unchanged data.
    for (const auto& [from, to] : changes) table.replace(table.find(from), from.size(), to);
    test::WriteAsset("Cfg/ItemCfg.csv", table);
  }

  static void SetMoney(float money) { DataManager::AddMoney(money - DataManager::GetCurrentMoney(), ""); }
  static void ReachLevel(int level) {
    DataManager::AddLevel(level - DataManager::GetCurrentLevel());
    UIManager::Instance()->HideSingleUI(E_UiId::LevelUp);
  }

  // Gives a null handle for a part that is not shown, which tests use to check that it is absent.
  // Words dereferences the handle, so its path must be on screen.
  static Handle<SceneObject> Part(std::string_view path) { return FindShown(path, Computer().Object()); }
  static std::string Words(std::string_view path) { return Part(path)->GetComponent<Text>()->GetText(); }
  // Inactive rows are skipped, so this is what a player could see listed under the present view
  // and filter, in the order of the rows.
  static std::vector<int> ListedItems() {
    std::vector<int> ids;
    for (const auto& row : Computer().Object().GetComponentsInChildren<GoodsGrid>()) ids.push_back(row->GoodsID());
    return ids;
  }

  test::RecordingChannel& channel = test::RecordingChannel::Install();
  std::string lastTip;
};

TEST_F(ShopComputer, TheCartIsRefusedWithoutTheMoneyAndAQuarterCheaperAfterTheVideo) {
  // A case of apples now costs 2.5 x 10 = 25 and a case of bread 1 x 6 = 6. Two of apples and one
  // of bread make 56, and a quarter off leaves 42.
  RewriteItems({{"apple,1.00,1,12", "apple,2.5,1,10"}, {"bread,1.20,1,12", "bread,1,1,6"}});
  Start();
  std::vector<int> ordered;
  EventDispatcher::AddListener(E_MessageType::OnGoodsOnTheWay, [&](int id) { ordered.push_back(id); });
  OpenComputer();
  Button& discount = *Part("视频折扣.btn")->GetComponent<Button>();
  EXPECT_FALSE(discount.IsInteractable());

  AddToCart({apple, 2});
  AddToCart({bread});
  EXPECT_EQ(Words("总价.txt"), "$56.00");
  EXPECT_FALSE(PayCart());
  EXPECT_EQ(lastTip, "tips.现金不足");
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30);
  EXPECT_EQ(Words("总价.txt"), "$56.00");
  EXPECT_THAT(ordered, IsEmpty());

  SetMoney(42);
  WatchDiscountVideo();
  EXPECT_EQ(Words("总价.txt"), "<color=green>(25%off)<i>$42.00</i></color>");
  EXPECT_FALSE(discount.IsInteractable());
  EXPECT_TRUE(PayCart());
  EXPECT_EQ(DataManager::GetCurrentMoney(), 0);
  EXPECT_EQ(DataManager::ItemCost(), -42);
  // One event is sent for each case, not for each line of the cart.
  EXPECT_THAT(ordered, ElementsAre(apple, apple, bread));

  AddToCart({bread});
  EXPECT_EQ(Words("总价.txt"), "$6.00") << "the discount was for one bill";
}

TEST_F(ShopComputer, CasesAreCountedInBothLists) {
  RewriteItems({{"apple,1.00", "apple,1.10"}});
  Start();
  OpenComputer();
  Tap("item_0/Less");
  EXPECT_EQ(Words("item_0/Total"), "$13.2");
  Tap("item_0/More");
  EXPECT_EQ(Words("item_0/Total"), "$26.4");
  // Adding to the cart sets the row's count back to one, which AddToCart relies on when it counts
  // its taps on More.
  Tap("item_0/加入购物车");
  EXPECT_EQ(Words("item_0/Cases"), "1");

  Tap("代购Item-Apple/Less");
  EXPECT_EQ(Words("代购Item-Apple/Amount"), "13.2");
  AddToCart({produceStand});
  EXPECT_EQ(Words("总价.txt"), "$28.20");
  // In the cart, unlike in the goods' list, Less on the last case removes the row: 28.20 - 13.20
  // leaves the 15.00 of the stand.
  Tap("代购Item-Apple/Less");
  EXPECT_FALSE(Part("代购Item-Apple"));
  EXPECT_EQ(Words("总价.txt"), "$15.00");

  for (int i = 0; i < 8; ++i) AddToCart({banana});
  EXPECT_FALSE(Order({{bread}})) << "a long cart is scrolled through to empty it";
  EXPECT_EQ(Words("总价.txt"), "$0.00");
}

TEST_F(ShopComputer, TheListFollowsViewFilterAndPermits) {
  RewriteItems({{"Carrot,果蔬", "Carrot,?"}});
  Start();
  OpenComputer();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("未定义的商品类型")));
  EXPECT_THAT(ListedItems(), ElementsAre(0, 1, 3, 4, 5));
  Tap("Filters/果蔬");
  EXPECT_THAT(ListedItems(), ElementsAre(apple, banana));

  ReachLevel(2);
  ASSERT_TRUE(BuyLicense(secondGoodsPermit));
  // Buying the permit went to another page. Coming back sets the filter to all again, and item 6,
  // which was not listed before, is now on sale.
  OpenComputer(ComputerPage::Goods);
  EXPECT_TRUE(Part("Filters/all")->GetComponent<Toggle>()->IsOn());
  EXPECT_THAT(ListedItems(), testing::IsSupersetOf({bread, orange}));

  Tap("家具");
  OpenComputer(ComputerPage::Services);
  OpenComputer(ComputerPage::Goods);
  EXPECT_THAT(ListedItems(), ElementsAre(produceStand, 50));
}

TEST_F(ShopComputer, PermitsOpenInOrderAndByShopLevel) {
  Start();
  const std::string third = "(goods)Fresh Dairy_Lv.3";
  ReachLevel(2);
  OpenComputer(ComputerPage::Permits);
  EXPECT_EQ(Words(third + "/需求解锁等级.text"), "Needs the previous permit");

  SetMoney(19.99f);
  EXPECT_FALSE(BuyLicense(secondGoodsPermit));
  EXPECT_EQ(lastTip, "tips.资金不足");
  SetMoney(20);
  EXPECT_TRUE(BuyLicense(secondGoodsPermit));
  EXPECT_NEAR(DataManager::GetCurrentMoney(), 0, 0.001);
  EXPECT_EQ(Words(third + "/需求解锁等级.text"), "Shop level 5");
  ReachLevel(5);
  EXPECT_TRUE(Part(third + "/BUY"));

  // The tab for counters appears only with the service that opens it, so the service has to be
  // bought before the second counter.
  EXPECT_FALSE(Part("CounterLT"));
  SetMoney(90);
  EXPECT_TRUE(BuyLicense(counterService));
  EXPECT_TRUE(BuyLicense(secondCounter));
  EXPECT_EQ(UnlockData::LevelOnThisTime(LicenseKind::moneytable), 2);
}

TEST_F(ShopComputer, BoxesAreClearedAsOftenAsTheEnergyLasts) {
  Start();
  int clearings = 0;
  EventDispatcher::AddListener(E_MessageType::ClearAllEmptyBox, [&] { ++clearings; });
  // Two clearings bought among the services and one from the button on the goods' page use up the
  // 15 energy, so the fourth is refused.
  DataManager::AddEnergy(15 - DataManager::GetCurrentEnergy(), "");
  EXPECT_TRUE(BuyLicense(clearService));
  EXPECT_TRUE(BuyLicense(clearService));
  EXPECT_EQ(Words("CashierLT/需求解锁条件.text"), "Shop level 7");
  OpenComputer(ComputerPage::Goods);
  Tap("ClearBoxes");
  EXPECT_FALSE(BuyLicense(clearService));
  EXPECT_EQ(lastTip, "tips.体力不足");
  EXPECT_EQ(clearings, 3);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 0);
}

TEST_F(ShopComputer, TheClockStandsStillWhileItIsOpenAndClosingBringsAGiftEveryHalfMinute) {
  Start();
  UIManager& screens = *UIManager::Instance();
  TimeManager& clock = *TimeManager::Instance();
  clock.DayStart();
  OpenComputer();
  const float opened = clock.PassedGameTime();
  Wait(3);
  EXPECT_EQ(clock.PassedGameTime(), opened);
  EXPECT_FALSE(screens.SomeUIOnShow(E_UiId::ScreenControl));

  // CloseComputer would tap the gift away without telling of it, so the button is tapped directly
  // here and the gift's screen is hidden by hand for the next round.
  const auto closingBringsAGift = [&] {
    OpenComputer();
    Tap("Back.btn");
    const bool gift = screens.SomeUIOnShow(E_UiId::SurpriseReward);
    screens.HideSingleUI(E_UiId::SurpriseReward);
    return gift;
  };
  EXPECT_TRUE(closingBringsAGift());
  EXPECT_FALSE(closingBringsAGift());
  Wait(30);
  // Shows that the clock does run with the computer closed, so the equal times above are the
  // computer's doing.
  EXPECT_GT(clock.PassedGameTime(), opened);
  EXPECT_TRUE(closingBringsAGift());
}

TEST_F(ShopComputer, ReopenedInMidSlideThePagesStillComeHome) {
  Start();
  for (int i = 0; i < 2; ++i) {
    UIManager::Instance()->HideSingleUI(E_UiId::Shop);
    UIManager::Instance()->ShowUI(E_UiId::Shop);
    Wait(0.1f);
  }
  Wait(1);
  EXPECT_EQ(Part("Pages")->GetRect()->AnchoredPosition().x, 0);
}

TEST_F(ShopComputer, TheTutorialFindsItsTargets) {
  Start();
  ReachLevel(2);
  OpenComputer();
  Tap("家具");
  const auto target = [](std::string_view id) -> SceneObject& { return Computer().GetElementRTByID(id)->Object(); };
  EXPECT_TRUE(target("page.goods.first_can_buy_rack").IsWithin(*Part("item_48")));

  const Handle<GoodsCart> cart = target("page.goodsCart").GetComponent<GoodsCart>();
  // Furniture was in view, yet this target can be tapped: asking for it brings up goods of one
  // type and holds the list to them, so the filter tapped below changes nothing.
  Tap(target("page.goods.first_can_buy_goods"));
  EXPECT_TRUE(cart->CheckHasGoodsType({E_GoodsType::干}));
  EXPECT_FALSE(cart->CheckHasGoodsType({E_GoodsType::果蔬}));
  Tap("Filters/果蔬");
  EXPECT_THAT(ListedItems(), ElementsAre(3, 4, 5)) << "pinned until the page is left";

  std::vector<E_GoodsType> bought;
  cart->onBuyTypeGoods = [&](E_GoodsType type) { bought.push_back(type); };
  Tap(target("page.goodsCart.submitBillBtn"));
  EXPECT_THAT(bought, ElementsAre(E_GoodsType::干));

  Tap(target("tog.许可证"));
  EXPECT_TRUE(target("page.license.first_can_buy_btn").IsWithin(*Part("(goods)Snacks and Drinks_Lv.2")));
  EXPECT_EQ(target("page.license.space_tog").Name(), "Space");
  Tap(target("tog.货"));
  EXPECT_EQ(ListedItems().size(), 6u);

  for (const char* id : {"btn.open", "tog.none", "page.none", "page.server.any"}) {
    EXPECT_FALSE(Computer().GetElementRTByID(id)) << id;
  }
  EXPECT_FALSE(Computer().GetElementRTByID("page"));
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

TEST_F(ShopComputer, EveryTextFitsInBothLanguages) {
  Start();
  // Unlocks directly, without money or levels. The counter service is needed for the CounterLT
  // toggle that is tapped below.
  for (int id = 0; id < 10; ++id) UnlockData::UnlockLicense(id, UnlockData::ReadInfo(id, E_ItemKeyWord::type));
  UnlockData::UnlockLicense(counterService, LicenseKind::server);
  AddToCart({apple, 12});
  WatchDiscountVideo();
  for (const int language : {0, 1}) {
    LocalizationManager::Instance()->SetLocaleByIndex(language);
    // The order is a path: each toggle must be on screen when its turn comes, and the last one
    // returns to the goods' page, where the first two are, for the second language.
    for (const char* toggle : {"家具", "商品", "许可证", "Space", "CounterLT", "服务", "货"}) {
      Tap(toggle, Computer().Object());
      EXPECT_THAT(FindTextFaults(), IsEmpty()) << toggle;
    }
  }
}

TEST_F(ShopComputer, TheOfflinePageLeadsToTheSettingsAndClosesTheComputer) {
  Start();
  OpenComputer();
  UIManager::Instance()->ShowUI(E_UiId::ShopNetworkError);
  SceneObject& offline = UIManager::Instance()->TryGetUIScript(E_UiId::ShopNetworkError)->Object();
  Tap("Settings.btn", offline);
  EXPECT_THAT(channel.calls, testing::Contains("OpenWifiSettings"));
  Tap("Back.btn", offline);
  EXPECT_FALSE(offline.IsActiveSelf() || Computer().Object().IsActiveSelf());
}

}  // namespace
