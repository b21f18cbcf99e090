/*
 * Plays the shop for a number of days in a row and shows how it grows. After the tutorial, each
 * day runs in a fixed order: rewards, investments and stock come first, then the opening and the
 * work until closing, then the figures. What was sold sets the demand that the next day's
 * investments and orders are based on. The report is overwritten daily, so it ends with the last
 * state.
 */
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "playtest/player/Buying.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Crowding.h"
#include "playtest/player/Gifts.h"
#include "playtest/player/Learning.h"
#include "playtest/player/Ledger.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Shopkeeping.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Tasks.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/clock/TimeManager.h"

namespace playtest {
namespace {

using namespace engine;

int PermitsOwned() {
  using namespace LicenseKind;
  return UnlockData::LevelOnThisTime(goods) + UnlockData::LevelOnThisTime(space) +
         UnlockData::LevelOnThisTime(moneytable);
}

// Plays what is left of the tutorial and then whole days, and prints a line about each, from which the game's pace can
// be read.
void Days(const Options& options, JsonObject& report) {
  StartGame(options.run);
  const CrowdWatch crowd(report);
  FollowTutorialUntil(E_TutorialState::引导完成);
  CloseComputer();
  LeaveCounter();
  WaitForBoxes();
  habits.watchesVideos = !options.noVideos;

  int demand = 24;
  for (int day = 0; day < options.days; ++day) {
    ClaimTasks();
    TakeFreeSpin();
    Invest(demand);
    TakeDeliveries();
    OrderStock(demand);
    TakeDeliveries();

    // Made after the deliveries and before the opening, so that it covers the whole of the day's
    // trade.
    const SalesTally tally;
    OpenShop();
    WorkUntilClosing();
    const int sold = tally.Sold();
    // Follows good sales up at once but drops by about a quarter a day at most: from 24, selling
    // 20 gives 30, while selling 10 gives 18, not 15.
    demand = std::max(demand * 3 / 4, sold * 3 / 2);

    Shot(fmt::format("days-{:02}", day));
    // Printed before the next day starts, so the line tells of the day just played.
    fmt::print(
        "day {:2}  level {:2}  permits {:2}  customers {:2}  sold {:3} of {:3}  takings {:7.2f}  money {:8.2f}  energy "
        "{}\n",
        TimeManager::Instance()->GameDay(), DataManager::GetCurrentLevel(), PermitsOwned(), DataManager::CustomersNum(),
        sold, tally.StockAtStart() + tally.Delivered(), DataManager::Income(), DataManager::GetCurrentMoney(),
        DataManager::GetCurrentEnergy());
    StartNextDay();
    report["game_day"] = TimeManager::Instance()->GameDay();
    report["level"] = DataManager::GetCurrentLevel();
    report["money"] = DataManager::GetCurrentMoney();
  }
  QuitGame();
}

PLAYTEST_SCENARIO("days", Days);

}  // namespace
}  // namespace playtest
