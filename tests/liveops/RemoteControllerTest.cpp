#include "engine/store/Store.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/ads/RemoteController.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

namespace {

using namespace engine;
using namespace playtest;
using test::RecordingChannel;

void StartAfterTheTutorial(const std::function<void()>& prepareSave = [] {}) {
  StartGame({.dataFolder = test::TempFolder()}, [&] {
    store::SetInt("TUTORIAL_STEP", 23);
    prepareSave();
  });
}

TEST(RemoteConfiguration, AnAnswerIsUsedSavedAndReported) {
  auto& channel = RecordingChannel::Install();
  channel.remoteConfig = R"({"inter_show_level":"0@1,8","inter_show_stop_timer":2.5,"extra_inter_guide":"3, x ,7"})";
  StartAfterTheTutorial();

  const RemoteController& remote = *RemoteController::Instance();
  EXPECT_TRUE(remote.CheckInterPosEnable(E_ADPos::日终总结));
  EXPECT_FALSE(remote.ADSetting());
  EXPECT_TRUE(remote.CheckInterPosEnable(7));
  EXPECT_FALSE(remote.CheckInterPosEnable(4));
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@1,8");
  ASSERT_EQ(channel.userProperties.size(), 1u);
  EXPECT_EQ(channel.userProperties[0].size(), 26u);
  EXPECT_EQ(channel.userProperties[0].At("first_inter_show_stop_timer").ToJson(), "2");
}

TEST(RemoteConfiguration, AfterThreeFailedTriesTheSavedTableHolds) {
  auto& channel = RecordingChannel::Install();
  channel.remoteConfig = "null";
  StartAfterTheTutorial([] { store::SetString("SAVE_DAY_AD_CONTROL_DATA", "2@1"); });

  EXPECT_EQ(channel.remoteConfigRequests.size(), 3u);
  EXPECT_TRUE(RemoteController::Instance()->CheckInterPosEnable(E_ADPos::日终总结));
  EXPECT_FALSE(RemoteController::Instance()->CheckInterPosEnable(E_ADPos::结账));
  EXPECT_TRUE(channel.userProperties.empty());
}

TEST(RemoteConfiguration, AFirstFetchThatFailsIsReportedAsMinusOnes) {
  auto& channel = RecordingChannel::Install();
  channel.remoteConfig = "";
  StartAfterTheTutorial();

  EXPECT_EQ(channel.remoteConfigRequests.size(), 3u);
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@0,1,2,3,4,5,6,7");
  ASSERT_EQ(channel.userProperties.size(), 1u);
  const auto& sent = channel.userProperties[0];
  EXPECT_EQ(sent.size(), 26u);
  EXPECT_EQ(sent.At("inter_show_level").ToJson(), R"("-1")");
  EXPECT_EQ(sent.At("first_inter_show_stop_timer").ToJson(), "-1");
}

TEST(AdPolicy, CountedCheckoutsBringTheSurpriseAndWithinHalfAMinuteAnInterstitial) {
  auto& channel = RecordingChannel::Install();
  channel.hasInterstitial = true;
  channel.remoteConfig = R"({"inter_show_cash_interval":0})";
  StartAfterTheTutorial();
  const auto shown = [&] { return std::ranges::count(channel.calls, "ShowInters cash"); };

  EventDispatcher::TriggerEvent(E_MessageType::顾客结账完毕);
  Step(2);
  EXPECT_TRUE(ShownScreen(E_UiId::SurpriseReward));
  EXPECT_EQ(shown(), 0);
  AnswerPopups();
  EventDispatcher::TriggerEvent(E_MessageType::顾客结账完毕);
  Step(2);
  EXPECT_EQ(shown(), 1);
  EXPECT_FALSE(ShownScreen(E_UiId::SurpriseReward));
}

TEST(AdPolicy, AnIdlePlayerGetsAnInterstitialUnlessAdsAreRemoved) {
  auto& channel = RecordingChannel::Install();
  channel.hasInterstitial = true;
  StartAfterTheTutorial();
  const auto shown = [&] { return std::ranges::count(channel.calls, "ShowInters leave"); };

  Wait(20);
  PressKey(input::Key::Other);
  Wait(29);
  EXPECT_EQ(shown(), 0);
  Wait(2);
  EXPECT_EQ(shown(), 1);
  RemoteController::Instance()->TempRemoveAllAd();
  Wait(65);
  EXPECT_EQ(shown(), 1);
}

TEST(ErrorReports, AtMostThreeDifferentOnesAreSent) {
  auto& channel = RecordingChannel::Install();
  StartAfterTheTutorial();
  for (const char* text : {"a", "b", "a", "c", "d"}) log::Error(text);
  test::TakeErrors();

  std::string sent;
  for (const JsonValue& event : channel.Events("Game_error")) sent += event["message"].AsText();
  EXPECT_EQ(sent, "abc");
}

}  // namespace
