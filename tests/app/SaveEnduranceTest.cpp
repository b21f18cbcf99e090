/*
 * Kills a busy shop again and again in mid-play and checks that its save neither loses nor doubles
 * anything. Each round forks a child that keeps shop until SIGKILL, then a further process loads
 * what was saved and counts it. The worth must equal that of the first census, taken before the
 * first kill, so a small loss cannot slip by from round to round.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/customers/Npc_Customer.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/ShopDay.h"
#include "shopfloor/Shop.h"
#include "shopfloor/clock/TimeManager.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;
namespace fs = std::filesystem;

constexpr int unitsInBox = 12;

// Both staff at work, and every unit priced at 1.
void PrepareBusyShop() {
  PrepareStartingRacks({{apples, unitsInBox}}, {{bread, unitsInBox}});
  for (int i = 0; i < 4; ++i) {
    PrepareBox(E_BoxType::木架箱, apples, unitsInBox);
    PrepareBox(E_BoxType::纸箱, bread, unitsInBox);
  }
  for (const int goods : {apples, bread}) DataManager::SetProductPrice(goods, 1);
  store::SetString(Npc_Cashier::WOKER_SAVE_DATA_KEY, "0;1,2,3;9000");
  store::SetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY, R"({"sex":1,"remainingWorkingTime":9000,"dressID":"3,2,1"})");
}

// No sale, shelving or delivery changes this.
float MoneyAndUnits() {
  int units = RackManager::Instance()->AllGoodsCount();
  for (const CaseData& box : DataManager::GetCaseDataList()) units += box.count;
  for (const auto& customer : NpcManager::instance->Customers()) {
    if (store::Has(customer->ID())) units += static_cast<int>(customer->OnBuyGoods().size());
  }
  // At a price of 1 a sale turns one unit into one of money: 10 and 120 units make 130, and so do
  // 11 and 119 after it.
  return DataManager::GetCurrentMoney() + static_cast<float>(units);
}

void KeepShop() {
  AnswerPopupsAsTheyCome();
  for (;;) {
    if (!TimeManager::Instance()->IsNight()) OpenShop();
    // A poll that had a popup to answer does not end the wait, even if the day is over.
    WaitUntil("closing time", [] { return !AnswerPopup() && IsDayOver(); }, 600);
    StartNextDay();
  }
}

// The kill comes from outside, so it may fall anywhere in a frame or in its write.
void PlayUntilKilled(std::chrono::microseconds delay) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    EnterShop();
    close(ends[1]);
    KeepShop();
  }
  // read returns 0 only once no process holds the write end, so the parent must let go of its
  // copy. The child closes its own after entering the shop, and the delay starts from there.
  close(ends[1]);
  char nothing = 0;
  ASSERT_EQ(read(ends[0], &nothing, 1), 0);
  close(ends[0]);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that died early also ends the read above; its status tells it from one killed here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
}

JsonValue Census() {
  return InOwnProcess([] {
    EnterShop();
    Wait(0.5f);
    return JsonObject{{"worth", MoneyAndUnits()},
                      {"money", DataManager::GetCurrentMoney()},
                      {"racks", RackManager::Instance()->RegisteredRacks().size()}};
  });
}

TEST(SaveEndurance, KillsAtAnyMomentLoseAndDoubleNothing) {
  InEarlierRun(PrepareBusyShop, [] {});
  const JsonValue start = Census();
  const int kills = std::atoi(std::getenv("KILLS") ?: "12");
  for (int kill = 0; kill < kills; ++kill) {
    // An ASSERT in a helper leaves only the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(PlayUntilKilled(std::chrono::microseconds(random::IntBetween(0, 150'000))));
    const JsonValue now = Census();
    ASSERT_EQ(now["worth"].AsNumber(), start["worth"].AsNumber()) << "after kill " << kill;
    ASSERT_EQ(now["racks"].AsNumber(), 2);
    fmt::print("{}\n", now.ToJson());
  }
}

}  // namespace
