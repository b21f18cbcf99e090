#include "engine/core/Enum.h"
#include "engine/store/Store.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/staff/Npc_Cashier.h"
#include "playtest/player/Buying.h"
#include "playtest/player/Crowding.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Prizes.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Shopkeeping.h"
#include "playtest/player/Stocking.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/SettlementManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float longestWaitForCustomer = 180;
constexpr int daysDemand = 60;

// A shop that has been played is served as it stands, with its own racks and prices.
bool IsPlayed() { return store::Has("TUTORIAL_STEP"); }

void PrepareStockedShop() {
  constexpr int apples = 0, bananas = 1, bread = 3, water = 4, chips = 5;
  if (IsPlayed()) return;
  PrepareFreePlay();
  PrepareStartingRacks({{apples, 12}, {bananas, 12}}, {{bread, 12}, {water, 12}, {chips, 12}});
  for (const int id : {apples, bananas, bread, water, chips}) {
    DataManager::SetProductPrice(id, cash::FromCents(199 + id * 37));  // Odd ones, which call for every coin.
  }
}

bool IsCashierHired() {
  const Handle<Npc_Cashier> cashier = NpcManager::instance->Cashier();
  return SettlementManager::instance->HasCashier() || (cashier && cashier->HasJob());
}

// Through as many nights as it takes.
void AwaitCustomerAtCounter() {
  while (!IsCustomerWaiting()) {
    if (IsDayOver()) {
      LeaveCounter();
      StartNextDay();
      OrderStock(daysDemand);
      TakeDeliveries();
      continue;
    }
    // A cashier that the save has hired keeps the counter, for days maybe, also while on the way to it.
    if (IsCashierHired()) {
      OpenShop();
      WorkUntilClosing();
      continue;
    }
    if (!IsAtCounter()) OpenShop();
    EnterCounter();
    WaitUntil(
        "a customer", [] { return !AnswerPopup() && (IsCustomerWaiting() || IsDayOver()); }, longestWaitForCustomer);
  }
}

// Opens the shop and serves, giving every third customer too much change, and checks the money after each sale.
void Serve(const Options& options, JsonObject& report) {
  bool wasPlayed = false;
  StartGame(options.run, [&] {
    wasPlayed = IsPlayed();
    PrepareStockedShop();
  });
  const CrowdWatch crowd(report);
  AnswerPopupsAsTheyCome();
  if (wasPlayed) {
    WaitForBoxes();
    OrderStock(daysDemand);
    TakeDeliveries();
  }
  report["sales"] = 0;
  int cashSales = 0;
  for (int number = 1; number <= options.sales; ++number) {
    AwaitCustomerAtCounter();
    Wait(1);
    Shot(fmt::format("serve{}-goods", number));
    ScanGoods();
    Wait(1.5f);
    AnswerPopups();
    Shot(fmt::format("serve{}-{}", number, EnumName(SettlementManager::instance->OpenPayment())));

    const int before = cash::ToCents(DataManager::GetCurrentMoney());
    const PrizeWatch prizes;  // A contest may end during the payment and pay its prize into the same till.
    const Sale sale = TakePayment(number % 3 == 0 ? 35 : 0);
    const int booked = cash::ToCents(DataManager::GetCurrentMoney()) - before - prizes.Cents();
    const int earned = sale.billCents - sale.excessCents;
    Expect(booked == earned, fmt::format("sale {} to book {} cents, not {}", number, earned, booked),
           FailureKind::WrongAmount);
    report["sales"] = number;
    report["cash_sales"] = cashSales += sale.payment == E_PaymentType::Cash;
  }
  LeaveCounter();
  QuitGame();
}

PLAYTEST_SCENARIO("serve", Serve);

}  // namespace
}  // namespace playtest
