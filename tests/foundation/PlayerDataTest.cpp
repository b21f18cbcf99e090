/*
 * Checks how DataManager changes, stores and announces the player's money, energy and experience,
 * and how it reads back saved numbers, selling prices and boxes. The PlayerData tests start a
 * game, call DataManager and compare its getters with the announcements that a listener gathered.
 * Several tests put values straight into the save through GameTool, so that the next read through
 * DataManager has to deal with them. Errors logged on the way are fetched with test::TakeErrors
 * and compared as well.
 */
#include <climits>
#include <cmath>

#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedValues.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PlayerData : public testing::Test {
 protected:
  PlayerData() {
    playtest::StartGame({.dataFolder = test::TempFolder()});
    EventDispatcher::AddListener(E_MessageType::OnPlayerDataChange, [this](const InfoData& info) {
      announced.push_back(fmt::format("{} {:.2f}", EnumName(info.type), info.value));
    });
  }

  // Member initializers run before the constructor's body, so the channel is in place before
  // StartGame and the listener finds its list already built.
  test::RecordingChannel& channel = test::RecordingChannel::Install();
  std::vector<std::string> announced;
};

}  // namespace

TEST_F(PlayerData, MoneyIsBookedReportedAndAnnounced) {
  EXPECT_THAT((std::array{DataManager::Income(), DataManager::ItemCost(), DataManager::OtherCost()}), testing::Each(0));
  EXPECT_EQ(DataManager::CustomersNum(), 0);

  // A zero amount announces nothing: the list checked below begins with the 12.25, added to a new
  // game's 30.
  DataManager::AddMoney(0, "nothing");
  DataManager::AddMoney(12.25f, "");
  EXPECT_THAT(announced, ElementsAre("Money 42.25", "MoneyChangeValue 12.25"));
  DataManager::AddMoney(-3, "product");
  DataManager::AddMoney(-12.5f, "license", 0, "note");
  // Spending is booked as negative sums, "product" under the item cost and "license" under the
  // other cost.
  EXPECT_THAT((std::array{DataManager::Income(), DataManager::ItemCost(), DataManager::OtherCost()}),
              ElementsAre(12.25f, -3, -12.5f));
  // 30 + 12.25 - 3 - 12.5 = 26.75: the whole balance can be spent, but not a cent more.
  EXPECT_TRUE(DataManager::CheckMoneyCanAfford(26.75f));
  EXPECT_FALSE(DataManager::CheckMoneyCanAfford(26.76f));

  ASSERT_EQ(channel.Events("Currency").size(), 2);
  EXPECT_EQ(channel.Events("Currency")[1].ToJson(),
            R"({"currency_action":"use","currency_num":-12.5,"game_day":0,"life_day":0,"currency_type":"money",)"
            R"("scene":"license","message":"note"})");
  const auto isPurchase = [](const JsonValue& event) { return event["game_action"] == "buy"; };
  EXPECT_EQ(std::ranges::count_if(channel.Events("Game"), isPurchase), 1);
}

TEST_F(PlayerData, MoneyKeepsItsCentsOverManySales) {
  DataManager::AddMoney(3000 - DataManager::GetCurrentMoney(), "");
  // 1000 sales at 3.3 and 1000 at 1.1 add 4400 to the 3000. Neither price is exact as a float, and
  // the exact comparison leaves no room for errors that pile up.
  for (int sale = 0; sale < 2000; ++sale) DataManager::AddMoney(sale % 2 ? 3.3f : 1.1f, "");
  EXPECT_EQ(DataManager::GetCurrentMoney(), 7400);
}

TEST_F(PlayerData, AchievementsCountIncomeRoundedUpAndSpendingRoundedToEven) {
  DataManager::AddMoney(12.01f, "");
  DataManager::AddMoney(-12.5f, "");
  DataManager::AddEnergy(-2, "");
  DataManager::AddEnergy(9, "");
  std::map<E_TaskTriggerId, int> counts;
  for (const TaskData* task : TaskDataMgr::AllTaskData()) {
    // Tasks that share a trigger overwrite each other here, so the last one's count is checked.
    // The income of 12.01 counts as 13, the 12.5 spent as 12, and the 9 energy gained does not
    // lower the 2 spent.
    if (!task->IsDaily()) counts[task->eventListenerType] = task->currentCount;
  }
  EXPECT_EQ(counts[E_TaskTriggerId::Profit], 13);
  EXPECT_EQ(counts[E_TaskTriggerId::MoneyCost], 12);
  EXPECT_EQ(counts[E_TaskTriggerId::EnergyCost], 2);
}

TEST_F(PlayerData, ADelayHoldsBackOnlyTheAnnouncement) {
  DataManager::AddMoney(5, "prize_wheel", 1);
  EXPECT_EQ(DataManager::GetCurrentMoney(), 35);
  EXPECT_TRUE(announced.empty());
  playtest::Wait(1.1f);
  // A superset is enough, because other changes may be announced while the game runs on during the
  // wait.
  EXPECT_THAT(announced, testing::IsSupersetOf({"Money 35.00", "MoneyChangeValue 5.00"}));
}

TEST_F(PlayerData, SpentEnergyShowsATip) {
  std::string tip;
  EventDispatcher::AddListener(E_MessageType::ShowTipsString, [&](const std::string& text) { tip = text; });
  DataManager::AddEnergy(-5, "server");
  EXPECT_EQ(tip, "Used 5 energy");
  EXPECT_THAT(announced, ElementsAre("San 45.00"));
  EXPECT_TRUE(DataManager::CheckEnergyCanAfford(45));
  EXPECT_FALSE(DataManager::CheckEnergyCanAfford(46));
}

TEST_F(PlayerData, ExperienceCanGainSeveralLevelsAtOnce) {
  // Level 1 costs 7 and level 2 costs 9, so 20 - 7 - 9 leaves 4 at level 3. Each level is
  // announced, but the experience only once at the end, as a share of what the level needs.
  DataManager::AddExp(20);
  EXPECT_EQ(DataManager::GetCurrentExp(), 4);
  EXPECT_THAT(announced, ElementsAre("Level 2.00", "Level 3.00", "Exp 0.36"));
}

TEST_F(PlayerData, ANumberThatNoPlayReachesIsReportedAndTakenAsANewGames) {
  const auto level = []() -> double { return DataManager::GetCurrentLevel(); };
  const auto experience = []() -> double { return DataManager::GetCurrentExp(); };
  const auto energy = []() -> double { return DataManager::GetCurrentEnergy(); };
  const auto money = []() -> double { return DataManager::GetCurrentMoney(); };
  const struct {
    const char* key;
    // The variant keeps the kind of number, which decides below whether it is saved with SetInt or
    // SetFloat.
    std::variant<int, float> damaged;
    double (*read)();
    double asNew;
  } cases[] = {
      {"CurrentLevel", 1'000'000, level, 1},
      {"CurrentLevel", 0, level, 1},
      {"CurrentExp", 7, experience, 0},  // Level 1 costs 7.
      {"CurrentEnergy", INT_MIN, energy, 50},
      {"CurrentMoney", NAN, money, 30},
      {"CurrentMoney", 2e9f, money, 30},
      {"INCOME", -1.0f, []() -> double { return DataManager::Income(); }, 0},
      {"COST_BY_OTHER", 5.0f, []() -> double { return DataManager::OtherCost(); }, 0},
      {"NUM_CUSTOMERS", -3, []() -> double { return DataManager::CustomersNum(); }, 0},
  };
  for (const auto& [key, damaged, read, asNew] : cases) {
    if (const int* number = std::get_if<int>(&damaged)) GameTool::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&damaged)) GameTool::SetFloat(key, *number);
    // The first read gives the new game's value, logs one error with the key and repairs the save.
    // The second read must give the same value silently, which shows that the repair was stored.
    EXPECT_EQ(read(), asNew) << key;
    EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr(key)));
    EXPECT_EQ(read(), asNew) << key << " was written back";
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(PlayerData, SumsStopAtWhatPlayCanReach) {
  GameTool::SetInt("CurrentEnergy", 999'999'990);
  // The plain int sum would overflow; the result has to stop at 1'000'000'000 instead.
  DataManager::AddEnergy(INT_MAX, "");
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 1'000'000'000);
  // 100'000 is still accepted as a level, and no experience lifts it higher. What is left over
  // must stay below the cost of the next level, or the saved pair would be out of reach when read
  // again.
  GameTool::SetInt("CurrentLevel", 100'000);
  DataManager::AddExp(1'000'000);
  EXPECT_EQ(DataManager::GetCurrentLevel(), 100'000);
  EXPECT_LT(DataManager::GetCurrentExp(), DataManager::CurrentLevelNeedExp());
}

TEST(SellingPrices, AreStoredInCentsWithHalvesGoingToEven) {
  // 2.345 is 234.5 cents and goes down to the even 234, while 1.255 is 125.5 cents and goes up to
  // the even 126.
  const std::pair<float, float> cases[] = {
      {1.005f, 1}, {2.345f, 2.34f}, {1.255f, 1.26f}, {9.995f, 10}, {19.99f, 19.99f}};
  for (const auto& [asked, stored] : cases) {
    DataManager::SetProductPrice(7, asked);
    EXPECT_EQ(DataManager::GetProductPrice(7, 9), stored);
  }
}

TEST(SellingPrices, OldTextsAreMigratedAndAnythingElseTakesTheDefault) {
  GameTool::SetString("ProductPrice_0", "1,25");
  GameTool::SetString("ProductPrice_1", "cheap");
  GameTool::SetFloat("ProductPrice_3", -3e38f);
  for (const auto& [id, price] : std::map<int, float>{{0, 1.25f}, {1, 9}, {2, 9}, {3, 9}}) {
    EXPECT_EQ(DataManager::GetProductPrice(id, 9), price);
    // The price taken is also saved as a float, even for product 2, which this test never writes.
    EXPECT_EQ(GameTool::GetFloat(fmt::format("ProductPrice_{}", id)), price);
  }
  EXPECT_EQ(test::TakeErrors().size(), 3);
}

TEST(SavedBoxes, ReadingDeletesNothingAndSavingDeletesTheRest) {
  std::vector<CaseData> boxes;
  for (int id = 0; id < 120; ++id) boxes.push_back({1, id, 12, 1.5f});
  DataManager::SaveCaseDataList(boxes);
  for (int run = 0; run < 2; ++run) EXPECT_EQ(DataManager::GetCaseDataList(), boxes);

  DataManager::SaveCaseDataList({boxes.begin(), boxes.begin() + 5});
  EXPECT_FALSE(GameTool::HasKey("CaseData_119"));
  // Box 1 is deleted, and updating it afterwards does not bring it back; box 0 still exists and is
  // replaced. Of the five, box 2 is damaged and told, box 3 holds "null" and is skipped without an
  // error, so only boxes 0 and 4 remain.
  DataManager::DeleteCaseData(1);
  DataManager::UpdateCaseData(1, boxes[9]);
  DataManager::UpdateCaseData(0, boxes[8]);
  GameTool::SetString("CaseData_2", "{damaged");
  GameTool::SetString("CaseData_3", "null");
  EXPECT_THAT(DataManager::GetCaseDataList(), ElementsAre(boxes[8], boxes[4]));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::StartsWith("CaseData_2 holds the text \"{damaged\"")));
}
