/*
 * Tests the helpers for logging, saved values, searching the scene, time and advertisements. Saved
 * values are first written as raw text, so that damaged ones can be tried, and the clock is
 * simulated. The advertisement tests start a whole game on a recording channel, which decides how
 * a video ends and keeps what was reported.
 */
#include "engine/core/WallClock.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerRecords.h"
#include "foundation/saves/SavedRecords.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(GameTool, OnlyErrorsAreLoggedWhileTheSwitchIsOff) {
  for (const bool on : {false, true}) {
    GameTool::SetNeedDebugLogShow(on);
    GameTool::Log("info");
    GameTool::LogWarning("数据", "warning");
    GameTool::LogError("error");
  }
  EXPECT_THAT(test::LoggedLines(), ElementsAre("error", "info", "数据: warning", "error"));
  test::TakeErrors();
}

TEST(GameTool, AnUnreadableBooleanIsRepairedAndAnAbsentOneIsNotCreated) {
  // Spaces and case do not matter, so this reads as true. The text yes counts as false and is
  // replaced by False, so the next read finds a valid value.
  GameTool::SetString("loud", " TRUE ");
  GameTool::SetString("odd", "yes");
  EXPECT_TRUE(GameTool::GetBool("loud"));
  EXPECT_FALSE(GameTool::GetBool("odd") || GameTool::GetBool("absent"));
  EXPECT_EQ(GameTool::GetString("odd"), "False");
  EXPECT_FALSE(GameTool::HasKey("absent"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("odd holds the text \"yes\"")));
}

TEST(GameTool, ABadRecordNeitherLoadsNorOverwritesAGoodOne) {
  const CaseData box{1, 4, 12, 0.1f};
  EXPECT_TRUE(GameTool::SaveDataObj(box, "box"));
  // JSON has no NaN, so the save is refused and the box stored before must still load.
  EXPECT_FALSE(GameTool::SaveDataObj(CaseData{.price = NAN}, "box"));
  EXPECT_EQ(GameTool::LoadDataObj<CaseData>("box"), box);

  // JSON's null is how an absent record is written; the others are damage, told and taken as absent.
  for (const auto& [text, kept] : {std::pair{"", false}, {"null", true}, {R"({"type":4,"count":"many"})", false}}) {
    GameTool::SetString("box", text);
    // All three load as a default CaseData, but only null leaves its key in place.
    EXPECT_EQ(GameTool::LoadDataObj<CaseData>("box"), CaseData{});
    EXPECT_EQ(GameTool::HasKey("box"), kept) << text;
  }
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Failed to serialize"), StartsWith("box holds the text \"\""),
                                              StartsWith("box holds the text \"{\"type\":4,\"count\":\"many\"}\"")));
}

TEST(GameTool, ADirectChildIsFoundBeforeADeeperNamesake) {
  // The first child a holds an x too, so a plain depth-first search would return that one.
  // Inactive children are found as well.
  SceneObject& root = test::Make("children: [{name: a, children: [{name: x}, {name: y, active: false}]}, {name: x}]");
  EXPECT_EQ(GameTool::FindTheChild(root, "x"), root.Child(1));
  EXPECT_EQ(GameTool::FindTheChild(root, "y"), root.Child(0).Child(1));
  EXPECT_FALSE(GameTool::FindTheChild(root, "z"));
}

TEST(GameTool, CountsDownInWholeSeconds) {
  // Fractions are cut off, not rounded, and negative time is zero. Hours show only from 3600 s on
  // and may pass 24: 5025 = 1 * 3600 + 23 * 60 + 45.
  const std::pair<float, const char*> cases[] = {
      {-5, "00:00"}, {0.5f, "00:00"}, {3599.99f, "59:59"}, {5025.5f, "01:23:45"}, {360'000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTool::FormatCountDownTimeText(seconds), text);
}

TEST(GameTool, DaysTurnAtLocalMidnight) {
  // 16:30 UTC is 00:30 on the next day at UTC+8. An hour earlier is 23:30 local, thus one day
  // back, while with false both lie on the same UTC day.
  const int64_t halfPastMidnight = DateTime{2026, 1, 1, 16, 30}.Seconds();
  wallclock::Simulate(halfPastMidnight, 8 * secondsPerHour);
  EXPECT_EQ(GameTool::GetDaysDifferenceSigned(halfPastMidnight - secondsPerHour), -1);
  EXPECT_EQ(GameTool::GetDaysDifferenceSigned(halfPastMidnight - secondsPerHour, false), 0);
  // A time of 0 gives no difference instead of the decades since 1970.
  EXPECT_EQ(GameTool::GetDaysDifferenceSigned(0), 0);
  EXPECT_EQ(GameTool::GetElapsedTimeInSeconds(halfPastMidnight - 90), 90);
  EXPECT_EQ(GameTool::GetElapsedTimeInSeconds(halfPastMidnight + 90), 0);
}

TEST(GameTool, OnlyAWatchedVideoPays) {
  using Video = test::RecordingChannel::Video;
  auto& channel = test::RecordingChannel::Install();
  playtest::StartGame({.dataFolder = test::TempFolder()});
  std::vector<std::string> happened;
  EventDispatcher::AddListener(E_MessageType::ShowTips, [&](const std::string& tip) { happened.push_back(tip); });

  for (const Video video : {Video::NotReady, Video::Abandoned, Video::Watched}) {
    channel.video = video;
    GameTool::SdkRewordAD("gift", [&] { happened.push_back("paid for " + EnumName(video)); });
  }
  // A video that is not ready gives the tip, an abandoned one nothing, and only the watched one
  // the reward.
  EXPECT_THAT(happened, ElementsAre("tips.视频加载中", "paid for Watched"));
  EXPECT_THAT(channel.Events("qix_rewardAd"), ElementsAre(JsonValue(JsonObject{{"scene", "gift"}})));
}

TEST(GameTool, AnInterstitialNeedsItsPlacementSwitchedOnAndAnAdvertisementReady) {
  auto& channel = test::RecordingChannel::Install();
  channel.remoteConfig = R"({"inter_show_level":"0@0,1"})";
  playtest::StartGame({.dataFolder = test::TempFolder()});
  // Three tries: no advertisement ready, then a placement that is off, then both conditions met.
  // Only the last may reach the channel.
  GameTool::SdkInter("not ready", E_ADPos::日终总结);
  channel.hasInterstitial = true;
  GameTool::SdkInter("switched off", E_ADPos::结账);
  GameTool::SdkInter("shown", E_ADPos::日终总结);
  EXPECT_THAT(channel.Events("qix_interAd"), ElementsAre(JsonValue(JsonObject{{"scene", "shown"}})));
  EXPECT_THAT(channel.calls, testing::Contains(testing::StartsWith("ShowInters")).Times(1));
}
