#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "engine/store/SaveFile.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/customers/Npc_Customer.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/ShopDay.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/checkout/Cash.h"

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
  store::SetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY,
                   R"({"sex":1,"remainingWorkingTime":9000,"dressID":"3,2,1"})");
}

// No sale, shelving or binning changes this.
int WorthInCents() {
  constexpr int centsForUnit = 100, centsForEmptyBox = 10;
  int units = RackManager::Instance()->AllGoodsCount();
  const std::vector<CaseData> boxes = DataManager::GetCaseDataList();
  for (const CaseData& box : boxes) units += box.count;
  for (const auto& customer : NpcManager::instance->Customers()) {
    if (store::Has(customer->ID())) units += static_cast<int>(customer->OnBuyGoods().size());
  }
  return cash::ToCents(DataManager::GetCurrentMoney()) + units * centsForUnit +
         static_cast<int>(boxes.size()) * centsForEmptyBox;
}

// The kill comes from outside, a moment after that much play, so it may fall anywhere in a frame or in its write.
void PlayUntilKilled(float seconds) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    try {
      EnterShop();
      AnswerPopupsAsTheyCome();
      OpenShop();
      Wait(seconds);
      close(ends[1]);
      for (;;) Step();
    } catch (const Failure& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      _exit(1);
    }
  }
  close(ends[1]);
  char nothing = 0;
  ASSERT_EQ(read(ends[0], &nothing, 1), 0);
  close(ends[0]);
  std::this_thread::sleep_for(std::chrono::microseconds(random::IntBetween(0, 2000)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
}

JsonValue Census() {
  return InOwnProcess([] {
    EnterShop();
    Wait(0.5f);
    return JsonObject{{"worth", WorthInCents()},
                      {"money", DataManager::GetCurrentMoney()},
                      {"racks", RackManager::Instance()->RegisteredRacks().size()}};
  });
}

TEST(SaveEndurance, KillsAtAnyMomentLoseAndDoubleNothing) {
  InEarlierRun(PrepareBusyShop, [] {});
  const JsonValue start = Census();
  random::Seed(1);
  for (int kill = 0; kill < 10; ++kill) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilKilled(random::Between(0, 30)));
    const JsonValue now = Census();
    ASSERT_EQ(now["worth"].AsNumber(), start["worth"].AsNumber()) << "after kill " << kill;
    ASSERT_EQ(now["racks"].AsNumber(), 2);
  }
  EXPECT_GT(Census()["money"].AsNumber(), start["money"].AsNumber()) << "the shop did trade meanwhile";
}

store::Values ValuesIn(const fs::path& folder) { return store::SaveFile(folder).Load(); }

// In a copy of a save from the middle of a busy day, each key in turn is given the damage.
void ExpectEveryKeyToSurvive(const std::function<void(const std::string& key)>& damage) {
  InEarlierRun(PrepareBusyShop, [] {
    AnswerPopupsAsTheyCome();
    OpenShop();
    Wait(45);
    GoodsDeliveryManager::Instance()->AddGoodsToQueue(bananas);
    QuitGame();
  });
  const store::Values whole = ValuesIn(TempFolder());
  for (const auto& [key, value] : whole) {
    const RunSettings copy{.dataFolder = TempFolder() / "copy", .now = RunSettings().now + 50};
    fs::remove_all(copy.dataFolder);
    fs::create_directory(copy.dataFolder);
    fs::copy(TempFolder() / "save.db", copy.dataFolder);
    EXPECT_NO_THROW(InOwnProcess([&, &damaged = key] {
      int exceptions = 0;
      log::Written().Add([&](const LogEntry& entry) { exceptions += entry.type == LogType::Exception; });
      StartGame(copy, [&] { damage(damaged); });
      Wait(2);
      QuitGame();
      Expect(exceptions == 0, "no exception");
      ForgetLoggedErrors();  // Reporting the damage is right.
      return nullptr;
    })) << key;

    const store::Values after = ValuesIn(copy.dataFolder);
    for (const auto& [other, kept] : whole) {
      // What a damaged index pointed to cannot be found, and a box's record moves up when an earlier one is lost.
      if (other == key || (key.starts_with("Case") && other.starts_with("Case"))) continue;
      EXPECT_TRUE(after.contains(other)) << other << " went with " << key;
    }
  }
}

TEST(SaveEndurance, AnyKeyMayBeEmptied) {
  ExpectEveryKeyToSurvive([](const std::string& key) { store::SetString(key, ""); });
}

TEST(SaveEndurance, AnyKeyMayBeGarbled) {
  ExpectEveryKeyToSurvive([](const std::string& key) {
    switch (store::KindOf(key)) {
      case store::Kind::Int: return store::SetInt(key, INT_MIN);
      case store::Kind::Float: return store::SetFloat(key, -3e38f);
      default:
        return store::SetString(key, store::GetString(key).substr(0, store::GetString(key).size() / 2) + "\xff;9,@{");
    }
  });
}

TEST(SaveEndurance, AnyKeyMayBeOfTheWrongKind) {
  ExpectEveryKeyToSurvive([](const std::string& key) {
    store::KindOf(key) == store::Kind::Int ? store::SetFloat(key, 7.5f) : store::SetInt(key, 7);
  });
}

}  // namespace
