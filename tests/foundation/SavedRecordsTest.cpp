#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "foundation/player/PlayerRecords.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "npc/NpcManager.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/SqlWrites.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

using Pair = std::pair<int, int>;

// "a;b", two whole numbers, as the game's older records are written.
std::optional<Pair> ReadPair(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ';');
  const auto first = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
  const auto second = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
  return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

// Which of the keys the errors name, in their order.
std::vector<std::string> Named(const std::vector<std::string>& errors) {
  std::vector<std::string> keys;
  for (const std::string& error : errors) keys.push_back(error.substr(0, error.find(' ')));
  return keys;
}

}  // namespace

// Every kind of value that a save can hold, put there by another program, as the three kinds of record reader see
// it: a JSON record, a hand-made text and a time. What the game writes there is read; everything else is told once,
// with its key, read as absent, and deleted, so that the next start reads it as absent without a word.
TEST(SavedRecords, WhatTheGameNeverWritesIsToldOnceAndReadAsAbsent) {
  const struct {
    const char* stored;       // In SQL.
    bool record, pair, time;  // Whether each reader takes it.
  } cases[] = {
      {"5", false, false, false},
      {"1.5", false, false, false},
      {"'abc'", false, false, false},
      {"''", false, false, false},
      {"NULL", false, false, false},
      {"x'7b7d'", false, false, false},  // A blob of "{}".
      {R"('{"boxType":1,"type":4,"count":3,"price":0.5}')", true, false, false},
      {R"('{"boxType":1,"type":4,"count":"many","price":0.5}')", false, false, false},  // A member of another kind.
      {"'3;4'", false, true, false},
      {"'3;4.5'", false, false, false},
      {"'1700000000'", false, false, true},
      {"' 1700000000 '", false, false, true},
      {"'0'", false, false, false},                     // Before any clock of the game.
      {"'-1000000000000000000'", false, false, false},  // Long before.
      {"'32503680001'", false, false, false},           // After the year 3000.
      {"'9223372036854775808'", false, false, false},   // Beyond 64 bits.
      {"'NaN'", false, false, false},
      {"'inf'", false, false, false},
  };
  int row = 0;
  for (const auto& [stored, record, pair, time] : cases) {
    SCOPED_TRACE(stored);
    const fs::path folder = test::TempFolder() / std::to_string(++row);
    fs::create_directories(folder);
    for (const char* key : {"Record", "Pair", "Time"}) test::WriteSaved(folder, key, stored);

    std::vector<std::string> told;
    for (int start = 0; start < 2; ++start) {
      store::Open(folder);
      EXPECT_EQ(GameTool::LoadDataObj<std::optional<CaseData>>("Record").has_value(), record);
      EXPECT_EQ(GameTool::ReadSaved<Pair>("Pair", ReadPair).has_value(), pair);
      EXPECT_EQ(GameTool::GetTimeStamp("Time").has_value(), time);
      const std::vector<std::string> errors = test::TakeErrors();
      if (start == 0) told = Named(errors);
      if (start == 1) EXPECT_THAT(errors, IsEmpty()) << "told once";
      store::Close();
    }
    std::vector<std::string> expected;
    if (!record) expected.push_back("Record");
    if (!pair) expected.push_back("Pair");
    if (!time) expected.push_back("Time");
    EXPECT_EQ(told, expected);
  }
}

namespace {

struct Visit {
  void Describe(JsonFields& json) { json("at", at)("count", count); }
  void KeepInReach(GameTool::RecordReach& reach) {
    reach("at", at, GameTool::ShownTimes(), GameTool::ShownTimes().most);
    reach("count", count, GameTool::Reach<int>{0, 10}, 0);
  }
  int64_t at = 0;
  int count = 0;
};

}  // namespace

// A member beyond its reach costs only that member: the rest of the record is read, one line tells all that was
// beyond, and the record is saved as it was taken.
TEST(SavedRecords, AMemberBeyondItsReachCostsOnlyThatMember) {
  const int64_t now = wallclock::UnixSeconds();
  const struct {
    int64_t at;
    int count;
    int64_t atTaken;
    int countTaken;
    const char* told;  // The start of the line, if any.
  } cases[] = {
      {now - 60, 3, now - 60, 3, nullptr},
      {now + 3600, 3, now, 3, "Visit's at holds"},  // No clock has shown it yet.
      {0, 11, now, 0, "Visit's at holds 0, which no play reaches, and is taken as"},
  };
  for (const auto& [at, count, atTaken, countTaken, told] : cases) {
    GameTool::SaveDataObj(Visit{at, count}, "Visit");
    const Visit read = GameTool::LoadDataObj<Visit>("Visit");
    EXPECT_EQ(std::pair(read.at, read.count), std::pair(atTaken, countTaken));
    const std::vector<std::string> errors = test::TakeErrors();
    if (told) {
      EXPECT_THAT(errors, ElementsAre(StartsWith(told)));
    } else {
      EXPECT_THAT(errors, IsEmpty());
    }
    EXPECT_EQ(GameTool::GetString("Visit"), engine::ToJson(read));
  }
}

namespace {

using playtest::InOwnProcess;

// What a start of the game on the save in `folder` told, with `damage` written over it first, and what it read.
JsonValue StartOn(const fs::path& folder, const std::function<void()>& damage) {
  return InOwnProcess([&]() -> JsonValue {
    playtest::StartGame({.dataFolder = folder}, damage);
    Handle<PrizeWheelActivityController> wheel;
    ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, wheel);
    const auto& racks = RackManager::Instance()->RegisteredRacks();
    JsonArray errors;
    for (const std::string& error : playtest::LoggedErrors()) errors.push_back(error);
    playtest::ForgetLoggedErrors();
    return JsonObject{
        {"errors", errors},
        {"racks", racks.size()},
        {"first_layer", racks.empty() ? -1 : racks.front()->Layouts().front()->GoodsCount()},
        {"cashier", bool(NpcManager::instance->Cashier())},
        {"offline_reward", wheel->CalculateOfflineReward()},
    };
  });
}

// A shop of free play with goods on its produce stand, the first of the two racks.
void PrepareShop() {
  playtest::PrepareFreePlay();
  playtest::PrepareStartingRacks({{0, 5}}, {});
}

std::string RackRecord(std::string_view onSet, int count) {
  return fmt::format(R"({{"OnSet":{},"Pos":[0,0,0],"Rot":[0,0,0,1],"RackGoodsID":48,"RackID":"Prepared_Rack0",)"
                     R"("RackLayoutDatas":[{{"GoodsID":0,"Count":{}}}]}})",
                     onSet, count);
}

// Each key that the game reads at a start, with what another program may have left there.
using Damage = std::map<std::string, store::Value>;

void Write(const Damage& damage) {
  for (const auto& [key, value] : damage) {
    if (const auto* number = std::get_if<int64_t>(&value)) store::SetInt(key, static_cast<int>(*number));
    if (const auto* number = std::get_if<double>(&value)) store::SetFloat(key, static_cast<float>(*number));
    if (const auto* text = std::get_if<std::string>(&value)) store::SetString(key, *text);
  }
}

Damage OfEveryRecord(const store::Value& value) {
  Damage damage;
  for (const char* key :
       {"Licenses", "Prepared_Rack0", "WOKER_CASHIER", "NPC_REMOVER_DATA", "PRIZE_WHEEL_ACTIVITY_DATA",
        "LAST_QUIT_TIME", "LAST_ENTER_TIME", "LEVELUP_TIME", "GameTimeState", "SAVE_DAY_AD_CONTROL_DATA",
        "IN_SHOP_NPC_DATA", "CaseData_0", "GOODS_DELIVERY_SQUEUE_DATA"}) {
    damage[key] = value;
  }
  return damage;
}

std::string WheelRecord(std::string_view level, int64_t lastQuit) {
  PrizeWheelActivityData record{.wheel_level = 5, .has_spin_count = 50, .last_quit_time = lastQuit};
  record.rewardDatas = PrizeWheelActivityController::DefaultRewardPool();
  std::string json = ToJson(record);
  return json.replace(json.find("5"), 1, level);
}

}  // namespace

// Every record that the game reads at a start, holding what the game never writes there: each is told in one line
// with its key, counts as an error, is taken as the game takes a record that is absent (or, for a member beyond its
// reach, only that member), and is saved as it was taken, so that the next start says nothing.
TEST(SavedRecords, EachRecordOfTheGameIsReadOrTold) {
  const int64_t now = playtest::RunSettings().now;
  const struct {
    const char* kind;
    Damage damage;
    int racks;  // What each start reads: a rack that cannot be read is not built.
    int firstLayer;
  } cases[] = {
      {"a whole number",
       [] {
         Damage damage = OfEveryRecord(int64_t{5});
         damage["USE_LANGUAGE_NAME"] = int64_t{5};
         damage["AD_BOX_ID"] = std::string("abc");
         damage["CaseData_Count"] = std::string("12");
         return damage;
       }(),
       1, 0},
      {"a text",
       [] {
         Damage damage = OfEveryRecord(std::string("abc"));
         damage["USE_LANGUAGE_NAME"] = 1.5;
         damage["AD_BOX_ID"] = 1.5;
         return damage;
       }(),
       1, 0},
      {"an empty text",
       [] {
         Damage damage = OfEveryRecord(std::string());
         damage.erase("Licenses");  // An empty one gives way to the older key, as when it is absent.
         return damage;
       }(),
       1, 0},
      {"a member of another kind",
       {{"Licenses", "0;-1;-1;18;&0,True&18,maybe"},
        {"Prepared_Rack0", RackRecord("\"yes\"", 5)},
        {"WOKER_CASHIER", "x;1,2,3;600"},
        {"NPC_REMOVER_DATA", R"({"sex":1,"remainingWorkingTime":"long","dressID":""})"},
        {"PRIZE_WHEEL_ACTIVITY_DATA", WheelRecord("\"five\"", now)},
        {"LAST_QUIT_TIME", "NaN"},
        {"LAST_ENTER_TIME", "inf"},
        {"LEVELUP_TIME", "3.7"},
        {"GameTimeState", "True,maybe"},
        {"SAVE_DAY_AD_CONTROL_DATA", "x@y,z"},
        {"IN_SHOP_NPC_DATA", "x@Customer-1,1"},
        {"CaseData_0", R"({"boxType":1,"type":"apples","count":3,"price":1})"},
        {"GOODS_DELIVERY_SQUEUE_DATA", "x,y"}},
       1,
       0},
      {"a number beyond its reach",
       {{"Prepared_Rack0", RackRecord("true", 1'000'000)},
        {"WOKER_CASHIER", "0;1,2,3;9223372036854775808"},
        {"NPC_REMOVER_DATA", R"({"sex":7,"remainingWorkingTime":1e12,"dressID":""})"},
        {"PRIZE_WHEEL_ACTIVITY_DATA", WheelRecord("5", -1'000'000'000'000'000'000)},
        {"LAST_QUIT_TIME", "0"},
        {"LAST_ENTER_TIME", "9223372036854775808"},
        {"LEVELUP_TIME", "-5"},
        {"GameTimeState", "True,True"},
        {"SAVE_DAY_AD_CONTROL_DATA", "-5@-1,-2"},
        {"IN_SHOP_NPC_DATA", "-3@"},
        {"AD_BOX_ID", int64_t{1'000'000}},
        {"CaseData_Count", int64_t{-5}}},
       2,
       0},
  };
  int row = 0;
  for (const auto& [kind, damage, racks, firstLayer] : cases) {
    SCOPED_TRACE(kind);
    const fs::path folder = test::TempFolder() / std::to_string(++row);
    StartOn(folder, PrepareShop);
    const JsonValue damaged = StartOn(folder, [&] { Write(damage); });
    std::vector<std::string> told;
    for (const JsonValue& error : damaged["errors"].AsArray()) told.push_back(error.AsText());
    std::vector<std::string> keys;
    for (const auto& [key, value] : damage) keys.push_back(key);
    std::vector<std::string> named = Named(told);
    for (std::string& key : named) key = key.substr(0, key.find("'s"));
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(keys)) << testing::PrintToString(told);
    EXPECT_EQ(damaged["racks"].AsInteger(), racks);
    EXPECT_EQ(damaged["first_layer"].AsInteger(), firstLayer);
    EXPECT_FALSE(damaged["cashier"].AsBool()) << "no hire is read from damage";
    EXPECT_EQ(damaged["offline_reward"].AsInteger(), 0) << "no absence is counted from damage";

    const JsonValue after = StartOn(folder, {});
    EXPECT_EQ(after["errors"].AsArray().size(), 0u) << after["errors"].ToJson();
    EXPECT_EQ(after["racks"].AsInteger(), racks);
    EXPECT_EQ(after["first_layer"].AsInteger(), firstLayer);
  }
}

// Without its list, no rack is known: the shop begins with the two racks of a new game, and says why.
TEST(SavedRecords, ADamagedListOfRacksIsToldAndTheShopBeginsAnew) {
  const store::Value cases[] = {int64_t{5}, std::string("abc"), std::string(), std::string(R"(["Prepared_Rack0",5])")};
  int row = 0;
  for (const store::Value& value : cases) {
    const fs::path folder = test::TempFolder() / std::to_string(++row);
    StartOn(folder, PrepareShop);
    const JsonValue damaged = StartOn(folder, [&] { Write({{"ALL_RACK_SAVE_KEY", value}}); });
    EXPECT_THAT(damaged["errors"].AsArray(),
                ElementsAre(testing::Property(&JsonValue::AsText, StartsWith("ALL_RACK_SAVE_KEY holds "))));
    EXPECT_EQ(damaged["racks"].AsInteger(), 2);
    EXPECT_EQ(damaged["first_layer"].AsInteger(), 0);
    EXPECT_EQ(StartOn(folder, {})["errors"].AsArray().size(), 0u);
  }
}
