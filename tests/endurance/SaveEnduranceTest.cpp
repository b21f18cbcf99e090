#include <sys/wait.h>

#include <cfloat>
#include <csignal>
#include <ranges>
#include <regex>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/store/SaveFile.h"
#include "engine/text/Parse.h"
#include "foundation/config/ItemData.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/customers/CustomerIndex.h"
#include "npc/customers/Npc_Customer.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/Computer.h"
#include "playtest/player/ShopDay.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/ADBox.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/checkout/Cash.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;
namespace fs = std::filesystem;

constexpr int unitsInBox = 12;
// Apples cost 1 and bread 1.2. Goods that still sell at their cost ask for a price when a box of them is emptied.
constexpr float sellingPrice = 1.1f;
constexpr int centsForUnit = 110, centsForEmptyBox = 10;
constexpr int centsForFullBox = unitsInBox * centsForUnit + centsForEmptyBox;

// Both staff at work, every unit priced alike, and money for many orders.
void PrepareBusyShop() {
  PrepareStartingRacks({{apples, unitsInBox}}, {{bread, unitsInBox}});
  for (int i = 0; i < 4; ++i) {
    PrepareBox(E_BoxType::木架箱, apples, unitsInBox);
    PrepareBox(E_BoxType::纸箱, bread, unitsInBox);
  }
  for (const int goods : {apples, bread}) DataManager::SetProductPrice(goods, sellingPrice);
  store::SetFloat("CurrentMoney", 3000);
  store::SetString(Npc_Cashier::WOKER_SAVE_DATA_KEY, "0;1,2,3;9000");
  store::SetString(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY,
                   R"({"sex":1,"remainingWorkingTime":9000,"dressID":"3,2,1"})");
}

// What the shop owns: each unit at its selling price, each box at the refund that it brings when binned, and each
// package on the way at the full box that it becomes. Sales, shelving, binning and deliveries change none of it.
int WorthInCents() {
  int units = RackManager::Instance()->AllGoodsCount();
  const std::vector<CaseData> boxes = DataManager::GetCaseDataList();
  for (const CaseData& box : boxes) units += box.count;
  for (const auto& customer : NpcManager::instance->Customers()) {
    if (store::Has(customer->ID())) units += static_cast<int>(customer->OnBuyGoods().size());
  }
  return cash::ToCents(DataManager::GetCurrentMoney()) + units * centsForUnit +
         static_cast<int>(boxes.size()) * centsForEmptyBox +
         GoodsDeliveryManager::Instance()->Count() * centsForFullBox;
}

// Each process of the test is a later visit, so that what was ordered in one has come by the next.
RunSettings Visit(int number) { return {.dataFolder = TempFolder(), .now = RunSettings().now + 60 * number}; }

// Closing the computer, or serving enough customers, brings a surprise gift: money from nowhere, which no census
// could tell from a doubled sale. This player leaves it unclaimed, and so stays at the computer once it has ordered.
void AnswerPopupsButTheSurprise() {
  whileControlsAreAway = [] {
    if (!ShownScreen(E_UiId::SurpriseReward)) AnswerPopup();
  };
}

Handle<MyBox> FullLooseBox() {
  for (const auto& box : LooseBoxes()) {
    if (box->hasCount > 0) return box;
  }
  return nullptr;
}

// Shelves a box, picks up another, and orders apples with it in hand.
void KeepShop() {
  OpenShop();
  WaitForBoxes();
  if (const auto box = FullLooseBox(); box && TryPickUp(box)) PutAwayCarriedBox();
  if (const auto box = FullLooseBox()) TryPickUp(box);
  for (int bill = 0; bill < 2; ++bill) Order({{apples}});
}

// The kill comes from outside, a moment after that much play, so it may fall anywhere in a frame or in its write.
void PlayUntilKilled(int visit, float seconds) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    try {
      StartGame(Visit(visit), [] {
        // A waiting advert box keeps deliveries from bringing another, whose gift could not be counted.
        if (!ItemData::IsGoods(store::GetInt(ADBox::AD_BOX_SAVE_ID_KEY_NAME, ADBox::noGoods))) {
          store::SetInt(ADBox::AD_BOX_SAVE_ID_KEY_NAME, apples);
        }
        // Ten in the morning, so that however many visits there are, customers come to each.
        store::SetFloat("GameTime", 250);
        // Nor does an absence since the last visit pay the wheel's money from nowhere.
        PrepareWheel({.wheel_level = 1, .has_spin_count = 10, .last_quit_time = wallclock::UnixSeconds()});
      });
      CoroutineController::Instance()->RunDelayed(std::max(seconds, 0.01f), [end = ends[1]] { close(end); });
      try {
        AnswerPopupsButTheSurprise();
        KeepShop();
      } catch (const Failure& failure) {
        fmt::print(stderr, "The player stands still: {}\n", failure.what());
      }
      for (;;) Step();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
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

struct Census {
  int worth, centsSpentOnGoods, racks, customersServed;
  bool advertBoxWaits;
};

Census TakeCensus(int visit) {
  const JsonValue answer = InOwnProcess([visit] {
    StartGame(Visit(visit));
    Wait(0.5f);  // Too short for a box to appear, a package to come or the porter to take anything.
    return JsonObject{{"worth", WorthInCents()},
                      {"spent", cash::ToCents(-DataManager::ItemCost())},
                      {"racks", RackManager::Instance()->RegisteredRacks().size()},
                      {"served", DataManager::CustomersNum()},
                      {"advert", ItemData::IsGoods(store::GetInt(ADBox::AD_BOX_SAVE_ID_KEY_NAME, ADBox::noGoods))}};
  });
  const auto number = [&](const char* name) { return static_cast<int>(answer[name].AsInteger()); };
  return {number("worth"), number("spent"), number("racks"), number("served"), answer["advert"].AsBool()};
}

// A hundred kills take a minute in a release build: ENDURANCE_KILLS=100 asks for them.
int KillsToMake() {
  const char* asked = std::getenv("ENDURANCE_KILLS");
  return asked ? std::atoi(asked) : 20;
}

TEST(SaveEndurance, KillsAtAnyMomentLoseAndDoubleNothing) {
  constexpr int centsForCase = unitsInBox * 100;  // Apples cost 1.
  // Customers are about when the kills begin.
  InEarlierRun(PrepareBusyShop, [] {
    OpenShop();
    Wait(30);
  });
  int visit = 0;
  const Census start = TakeCensus(++visit);
  Census before = start;
  random::Seed(1);
  for (int kill = 0; kill < KillsToMake(); ++kill) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilKilled(++visit, random::Between(0, 30)));
    const Census now = TakeCensus(++visit);
    // The game books what each order cost. A case pays for its goods, and the box that they come in is free.
    const int spent = now.centsSpentOnGoods - before.centsSpentOnGoods;
    ASSERT_EQ(spent % centsForCase, 0) << "after kill " << kill;
    int expected = before.worth + spent / centsForCase * (centsForFullBox - centsForCase);
    // The porter takes the waiting advert box without its video, and so makes it the shop's.
    if (!now.advertBoxWaits) expected += centsForFullBox;
    ASSERT_EQ(now.worth, expected) << "after kill " << kill;
    ASSERT_EQ(now.racks, 2) << "after kill " << kill;
    before = now;
  }
  EXPECT_GT(before.customersServed, start.customersServed) << "the shop did trade meanwhile";
  EXPECT_GT(before.centsSpentOnGoods, start.centsSpentOnGoods) << "the player did order";
}

store::Values ValuesIn(const fs::path& folder) { return store::SaveFile(folder).Load(); }

std::string TextOf(const store::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// The box records in the order of their numbers, whatever their count says, and without the one left out. A record
// carries the selling price of its goods, which damage to that price rightly changes, so those goods' prices are left
// out when the damaged key is theirs.
std::vector<std::string> BoxRecords(const store::Values& values, std::string_view damaged,
                                    std::string_view leftOut = "") {
  const std::optional<int> repriced =
      damaged.starts_with("ProductPrice_") ? ParseInt(damaged.substr(13)) : std::nullopt;
  std::map<int, std::string> records;
  for (const auto& [key, value] : values) {
    const auto number = key.starts_with("CaseData_") ? ParseInt(key.substr(9)) : std::nullopt;
    if (!number || key == leftOut) continue;
    JsonObject fields = JsonValue::Parse(TextOf(value)).AsObject();
    if (repriced && fields["type"].AsInteger() == *repriced) fields.Remove("price");
    records.emplace(*number, JsonValue(std::move(fields)).ToJson());
  }
  const auto kept = std::views::values(records);
  return {kept.begin(), kept.end()};
}

// Each task's count may have grown; nothing else about it may change.
bool TasksOnlyAdvanced(const store::Value& before, const store::Value& after) {
  const JsonArray was = JsonValue::Parse(TextOf(before)).AsArray(), is = JsonValue::Parse(TextOf(after)).AsArray();
  if (was.size() != is.size()) return false;
  for (size_t i = 0; i < was.size(); ++i) {
    JsonObject task = is[i].AsObject();
    if (task["currentCount"].AsNumber() < was[i]["currentCount"].AsNumber()) return false;
    task["currentCount"] = was[i]["currentCount"];
    if (!(JsonValue(task) == was[i])) return false;
  }
  return true;
}

// The customers that the list of those with a record names, in its order. Its count is of slots, some of them empty.
std::vector<std::string> CustomersListed(const store::Value& list) {
  const std::string text = TextOf(list);
  const size_t separator = text.find('@');
  const int slots = ParseInt(text.substr(0, separator)).value_or(0);
  std::vector<std::string> customers;
  for (const std::string& slot : Split(text.substr(separator + 1), ';') | std::views::take(slots)) {
    if (!slot.empty()) customers.push_back(slot);
  }
  return customers;
}

// Two seconds of play on the damaged copy rewrite a few keys of their own accord; each may change only as it should.
bool KeptAsItShould(const std::string& damaged, const std::string& key, const store::Value& before,
                    const store::Value& after) {
  const auto number = [](const store::Value& value) { return std::stod(TextOf(value)); };
  // A customer whose record is damaged may be sent away, and leaves the list.
  if (key == CustomerIndex::SAVE_DATA_KEY) {
    std::vector<std::string> withoutDamaged = CustomersListed(before);
    std::erase_if(withoutDamaged, [&](const std::string& entry) { return entry.starts_with(damaged + ","); });
    return CustomersListed(after) == CustomersListed(before) || CustomersListed(after) == withoutDamaged;
  }
  // The clock runs, and the time of leaving is stamped again on the way out.
  if (key == "GameTime" || key == "LAST_QUIT_TIME") return number(after) >= number(before);
  // The tasks count what the shop does meanwhile.
  if (key == "ALL_TASK_PROCESS") return TasksOnlyAdvanced(before, after);
  return after == before;
}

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
    // A lost box record lets the later ones move up, and the count of records is written anew.
    EXPECT_EQ(BoxRecords(after, key), BoxRecords(whole, key, key)) << "the boxes, with " << key;
    for (const auto& [other, kept] : whole) {
      if (other == key || other.starts_with("CaseData_")) continue;
      EXPECT_TRUE(after.contains(other)) << other << " went with " << key;
      if (after.contains(other)) {
        EXPECT_TRUE(KeptAsItShould(key, other, kept, after.at(other)))
            << other << " was " << TextOf(kept) << " and is " << TextOf(after.at(other)) << " with " << key;
      }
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

TEST(SaveEndurance, AnyKeyMayHoldTheHighestNumbers) {
  ExpectEveryKeyToSurvive([](const std::string& key) {
    switch (store::KindOf(key)) {
      case store::Kind::Int: return store::SetInt(key, INT_MAX);
      case store::Kind::Float: return store::SetFloat(key, FLT_MAX);
      default:
        return store::SetString(key, std::regex_replace(store::GetString(key), std::regex(R"(\d+)"), "2147483647"));
    }
  });
}

TEST(SaveEndurance, AnyKeyMayBeOfTheWrongKind) {
  ExpectEveryKeyToSurvive([](const std::string& key) {
    store::KindOf(key) == store::Kind::Int ? store::SetFloat(key, 7.5f) : store::SetInt(key, 7);
  });
}

}  // namespace
