/*
 * Plays the profit contest in a started game: joining, ranking the player against 99 rivals as
 * money comes in, closing days, paying the prize and cooling down until the next contest. The
 * fixture can write a record into the save before the game starts, and the tests then move the
 * contest along by taps, events and clock jumps. Results are read from the screen's rows, the
 * controller's answers and the saved record. Start has to come first in a test, as it fills the
 * handle to the controller.
 */
#include <climits>

#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/contest/ProfitActivityController.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Prizes.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Tasks.h"
#include "playtest/player/Touch.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

namespace {

using namespace engine;
using namespace playtest;
using Controller = ProfitActivityController;

const int64_t now = RunSettings().now;

// A running contest in which the rivals have 990, 980 and so on down to 10.
ProfitActivityData Running(float playerProfit, int secondsAgo = 0) {
  // The player is first in the list, and the rival at index i has (100 - i) * 10, so index 1 leads
  // with 990. A contest lasts 5400 seconds from DataTime: with secondsAgo at 5380 it has 20 left,
  // at 5400 none.
  ProfitActivityData record;
  record.Process = 0;
  record.DataTime = now - secondsAgo;
  record.AllPlayerInfo.push_back({"Me", "cat", playerProfit, true});
  for (int i = 99; i > 0; --i) record.AllPlayerInfo.push_back({"Rival", "gone", static_cast<float>(i * 10)});
  return record;
}

class Contest : public testing::Test {
 protected:
  // The record goes in through the callback of StartGame, so the save holds it before the game
  // reads it. Without a record the wait ends at the introduction; with one it ends once there are
  // players, also for a contest that is over, since the player stays in the list.
  void Start(const std::optional<ProfitActivityData>& saved = {}) {
    channel.remoteConfig = R"({"profit_active_day": 0})";
    StartGame({.dataFolder = test::TempFolder()}, [&] {
      PrepareFreePlay();
      if (saved) GameTool::SaveDataObj(*saved, Controller::SAVE_KEY);
    });
    ActivityMgr::Instance()->TryGetActivity(E_ActivityId::Profit, contest);
    AnswerPopups();
    WaitUntil("the first attempt to start", [&] { return !contest->AllPlayerInfo().empty() || IsIntroduced(); });
  }

  static bool IsIntroduced() { return bool(ShownScreen(E_UiId::ProfitActivityIntroduction)); }
  static ProfitActivityData Saved() { return GameTool::LoadDataObj<ProfitActivityData>(Controller::SAVE_KEY); }
  static void CloseTheDay() { EventDispatcher::TriggerEvent(E_MessageType::OneTimeChange, 0); }
  static void CloseTheSettlement() { EventDispatcher::TriggerEvent(E_MessageType::OneTimeChange, 1); }

  static std::string Words(std::string_view name, Handle<SceneObject> root = nullptr) {
    return FindShown(name, root)->GetComponentInChildren<Text>()->GetText();
  }
  static SceneObject& Rows() { return *FindShown("Rows", ShownScreen(E_UiId::ProfitActivity)); }
  static std::string Row(int rank) {
    SceneObject& row = Rows().Child(rank - 1);
    return fmt::format("{} {} {} {} {}", Words("sort_num", row), Words("player_name_txt", row),
                       Words("profit_count_txt", row), Words("cash_reward_count", row), Words("san_reward_count", row));
  }
  static bool IsWhollyInView(int rank) {
    const RectTransform& window = Rows().GetComponentInParent<ScrollView>()->Viewport();
    const auto corners = Rows().Child(rank - 1).GetRect()->WorldCorners();
    return window.ContainsWorldPoint(corners[0]) && window.ContainsWorldPoint(corners[2]);
  }
  static void Reopen() {
    Tap("back.btn", ShownScreen(E_UiId::ProfitActivity));
    OpenActivity(E_ActivityId::Profit);
  }

  test::RecordingChannel& channel = test::RecordingChannel::Install();
  Handle<Controller> contest;
};

TEST_F(Contest, TheFirstAsksWhoPlaysAndRanksAHundred) {
  Start();
  // Before the player joins there is no record and no rank. The question for the rank gives back
  // the caller's fallback, -7, and logs one error.
  EXPECT_FALSE(contest->OnActivityState());
  EXPECT_FALSE(store::Has(Controller::SAVE_KEY));
  EXPECT_EQ(contest->GetDataByIndexChoice(2, -7), -7);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("没有玩家信息可以计算排名。")));
  Wait(11);  // The wheel looks for an absence to pay for 10 s after the start, before the clock moves on.
  wallclock::Jump(400);

  Tap("join.btn");
  Tap("Name_Itme_11");
  EXPECT_EQ(Words("named_txt"), Words("Name_Itme_11")) << "a name that is not typed yet is finished at once";
  EXPECT_GT(Words("named_txt").size(), 1);
  // The first roll moves the choice to row 0 of the new names. The second changes the rows again
  // but leaves the chosen name as it is, so a tap on row 0 then gives a different one.
  Tap("roll.btn");
  const std::string kept = Words("named_txt");
  EXPECT_EQ(kept, Words("Name_Itme_0"));
  Tap("roll.btn");
  EXPECT_EQ(Words("named_txt"), kept);
  Tap("Name_Itme_0");
  const std::string name = Words("named_txt");
  EXPECT_NE(name, kept) << "the first row can be chosen while it is on";
  Tap("avatar.tab");
  Tap("panda");
  Tap("all.ok.btn");

  Reopen();  // In the middle of the build.
  Wait(5);
  EXPECT_EQ(Rows().ChildCount(), 100);
  EXPECT_EQ(Row(100), "100 " + name + " $0.00 20 3");
  EXPECT_TRUE(IsWhollyInView(100));
  EXPECT_EQ(Saved().AllPlayerInfo.front().AvatarFileName, "panda");
  // 5400 seconds less the 11 waited, the 400 jumped and the 5 of the build leave about 4984.
  // Counted from the joining it would be near 5395.
  EXPECT_NEAR(contest->GetDataByIndexChoice(1, -1.0f), 4990, 10) << "the time counts from the introduction";
  EXPECT_EQ(contest->GetDataByIndexChoice(1, -1), -1);
  EXPECT_EQ(channel.Events("Activity").size(), 1);
}

TEST_F(Contest, EveryShowHasTheLatestRanksAndThePlayerInView) {
  Start(Running(0));
  Wait(5);
  float profit = 0;
  // The player goes ahead of a rival with the same profit: for rank 96 the tie is 40, and 95
  // rivals, from 50 to 990, have more. The step from rank 1 to 80 takes 790 away, so a falling
  // profit is covered too.
  for (const int rank : {96, 95, 61, 6, 5, 1, 80}) {
    const float tie = static_cast<float>((100 - rank) * 10);
    DataManager::AddMoney(tie - std::exchange(profit, tie), "");
    Reopen();
    Wait(1.5f);
    EXPECT_THAT(Row(rank), testing::StartsWith(fmt::format("{} Me ${:.2f}", rank, tie)));
    EXPECT_TRUE(IsWhollyInView(rank)) << rank;
  }
  EXPECT_EQ(Row(1), "1 Rival $990.00 500 40");
  EXPECT_TRUE(Rows().GetComponentInParent<ScrollView>()->inertia);
}

TEST_F(Contest, TheSixthDayEndsItAndTheWinIsNoProfit) {
  Start(Running(0));
  DataManager::AddMoney(3000.9f, "");
  for (int day = 1; day <= 5; ++day) {
    // Closed first, so that the screen seen below was opened by the end of the day and is not left
    // over from before.
    Tap("back.btn", ShownScreen(E_UiId::ProfitActivity));
    CloseTheDay();
    ASSERT_TRUE(ShownScreen(E_UiId::ProfitActivity)) << day;
  }
  EXPECT_THAT(Saved().AllPlayerInfo[1].CurrentProfit,
              testing::AllOf(testing::Ge(990 + 5 * 150), testing::Le(990 + 5 * 300)));

  const float money = DataManager::GetCurrentMoney();
  const int energy = DataManager::GetCurrentEnergy();
  CloseTheDay();
  EXPECT_FALSE(contest->OnActivityState());
  EXPECT_FLOAT_EQ(DataManager::GetCurrentMoney(), money + 500);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), energy + 40);
  EXPECT_EQ(contest->GetDataByIndexChoice(3, -1.0f), 0);
  // The target of 6000 is twice the 3000 whole dollars of the winning profit. The rivals are gone,
  // and the winner's cool-down is 172800 seconds, two days.
  EXPECT_EQ(store::GetString(Controller::SAVE_KEY),
            fmt::format(R"({{"Process":-2,"DataTime":{},"SleepTime":172800,"DefaultProfitTarget":6000,"AllPlayerInfo":)"
                        R"([{{"name":"Me","avatarFileName":"cat","currentProfit":0.0,"isPlayer":true}}]}})",
                        wallclock::UnixSeconds()));

  wallclock::Jump(172800 - 2);
  CloseTheSettlement();
  EXPECT_FALSE(contest->OnActivityState());
  Wait(2.5f);
  EXPECT_TRUE(contest->OnActivityState());
  EXPECT_EQ(contest->GetPlayerRank(), 100);
}

// Or the next start would take the save for broken, and begin the contest again.
TEST_F(Contest, ProfitsStopAtTheirReach) {
  constexpr float most = 1e9f;
  // Floats near 1e9 lie 64 apart, so most - 100 is stored as most - 128, and most - 1 below as
  // most itself. The 600 added later carries the player past the limit, and the rival already
  // stands on it.
  ProfitActivityData record = Running(most - 100);
  record.DefaultProfitTarget = INT_MAX;
  record.AllPlayerInfo[1].CurrentProfit = most - 1;
  Start(record);
  DataManager::AddMoney(600, "");
  CloseTheDay();
  const ProfitActivityData saved = Saved();
  EXPECT_EQ(saved.AllPlayerInfo.front().CurrentProfit, most);
  EXPECT_TRUE(std::ranges::all_of(saved.AllPlayerInfo, [&](const auto& one) { return one.CurrentProfit <= most; }));
  EXPECT_EQ(saved.AllPlayerInfo[1].CurrentProfit, most);
}

TEST_F(Contest, OneThatRanOutBetweenRunsIsPaidAtTheNextStart) {
  // The 5400 seconds are just up, so the start itself pays. 39 rivals, from 610 to 990, are ahead
  // of 600: rank 40 and a prize of 20, on top of the 30 the player begins with. The poor rank
  // lowers the target from 350 to 300.
  ProfitActivityData record = Running(600, 5400);
  record.DefaultProfitTarget = 350;
  Start(record);
  EXPECT_FALSE(ShownScreen(E_UiId::ProfitActivity));
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 20);
  EXPECT_EQ(channel.Events("Activity").back()["rank"].AsInteger(), 40);
  EXPECT_EQ(Saved().DefaultProfitTarget, 300);
  CloseTheSettlement();
  EXPECT_TRUE(contest->OnActivityState()) << "a poor rank has no cool-down";
}

// Twice a small winning profit is a target below the least that a poor rank leaves.
TEST_F(Contest, AWinWithLittleProfitSetsALowTarget) {
  ProfitActivityData won = Running(80, 5400);
  won.AllPlayerInfo.resize(2);
  won.AllPlayerInfo[1].CurrentProfit = 10;
  Start(won);
  EXPECT_EQ(channel.Events("Activity").back()["rank"].AsInteger(), 1);
  EXPECT_EQ(Saved().DefaultProfitTarget, 160);
}

// So the next start keeps it, and does not take the save for broken.
TEST_F(Contest, ALowTargetThatAWinLeftIsKept) {
  ProfitActivityData record = Running(50);
  record.DefaultProfitTarget = 160;
  Start(record);
  EXPECT_EQ(Saved().DefaultProfitTarget, 160);
  EXPECT_EQ(Saved().AllPlayerInfo.size(), 100u) << "the rivals are kept";
  EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
}

// The scripted player counts money by the till, so it must know a prize from takings by what the game says of it.
TEST_F(Contest, ThePrizeIsToldApartFromTheTakingsByTheTipOfTheEnd) {
  Start(Running(850, 5400 - 20));
  const PrizeWatch prizes;
  // Resembles the tip of the end but must not count as a prize. The real rank is 15, as 14 rivals,
  // from 860 to 990, are ahead of 850.
  EventDispatcher::TriggerEvent(E_MessageType::ShowTipsString, "The contest is over. You finished No. 3, said no one");
  const float before = DataManager::GetCurrentMoney();
  Wait(11);
  ASSERT_FALSE(contest->OnActivityState());
  EXPECT_EQ(prizes.Cents(), 150 * 100) << "fifteenth";
  EXPECT_EQ(DataManager::GetCurrentMoney() - before, 150);
}

TEST_F(Contest, ItEndsWhenItsTimeIsUp) {
  // Of the 20 seconds left, Start uses up at least nine, hence the bound of 00:11. The countdown
  // has a fixed width, so comparing the strings compares the times.
  Start(Running(850, 5400 - 20));
  EXPECT_TRUE(contest->OnActivityState());
  const std::string countdown = Words("Activities/Profit");
  Wait(2.1f);
  EXPECT_LT(Words("Activities/Profit"), countdown);
  EXPECT_LE(countdown, "00:11");
  Wait(9);
  EXPECT_FALSE(FindShown("Activities/Profit"));
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 150);
  EXPECT_EQ(Saved().SleepTime, 7200);
}

}  // namespace
