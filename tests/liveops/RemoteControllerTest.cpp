/*
 * Gives a started game different answers to its request for a configuration and checks what
 * becomes of them: a good record is used, saved and reported, while a bad one is refused whole and
 * leaves the saved table or the default in force. Other tests cover what the record steers, the
 * interstitials and the surprise after checkouts, and the cap on error reports. The answer must be
 * set on the channel before StartAfterTheTutorial, since the requests go out during the start.
 */
#include "engine/store/Store.h"
#include "engine/text/Json.h"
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

// The save is filled before the game reads it. prepareSave runs last, so a test can add to the
// tutorial step or replace it.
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
  // The table names places 1 and 8. Place 7 is on through extra_inter_guide, where the x between
  // the numbers does no harm, and 4 is in neither list.
  EXPECT_TRUE(remote.CheckInterPosEnable(7));
  EXPECT_FALSE(remote.CheckInterPosEnable(4));
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@1,8");
  ASSERT_EQ(channel.userProperties.size(), 1u);
  EXPECT_EQ(channel.userProperties[0].size(), 26u);
  // The 2.5 of the answer is reported as a whole number.
  EXPECT_EQ(channel.userProperties[0].At("first_inter_show_stop_timer").ToJson(), "2");
}

TEST(RemoteConfiguration, AfterThreeFailedTriesTheSavedTableHolds) {
  auto& channel = RecordingChannel::Install();
  channel.remoteConfig = "null";
  // With no usable answer in three tries, this table decides: it names place 1, which is 日终总结, and
  // leaves 结账 off. Nothing is reported, unlike in the next test, where no table was saved before.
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
  // The report keeps its full 26 fields when there is nothing to tell, with -1 as text for a text
  // field and as a number for a number.
  const auto& sent = channel.userProperties[0];
  EXPECT_EQ(sent.size(), 26u);
  EXPECT_EQ(sent.At("inter_show_level").ToJson(), R"("-1")");
  EXPECT_EQ(sent.At("first_inter_show_stop_timer").ToJson(), "-1");
}

// Each record names one field beyond its reach, with the others at the far ends of theirs.
TEST(RemoteConfiguration, AFieldBeyondItsReachRefusesTheRecordByName) {
  // Two characters and 16382 zeros make 16384, exactly the limit, so the one 0 added to it in the
  // cases below is too much.
  const std::string longTable = "0@" + std::string(16 * 1024 - 2, '0');
  const std::pair<std::string, const char*> cases[] = {
      {R"({"is_show_price":-1})", "is_show_price"},
      {R"({"is_show_price":2})", "is_show_price"},
      {R"({"inter_show_level":")" + longTable + R"(0"})", "inter_show_level"},
      {R"({"inter_show_level":null})", "inter_show_level"},
      {R"({"inter_show_level":""})", "inter_show_level"},
      {R"({"inter_show_level":" "})", "inter_show_level"},
      {R"({"inter_show_level":"x@y,z"})", "inter_show_level"},
      {R"({"inter_show_level":"-5@-1,-2"})", "inter_show_level"},
      {R"({"inter_show_level":"0@1;x@2"})", "inter_show_level"},
      {R"({"inter_show_level":"0@1;"})", "inter_show_level"},
      {R"({"inter_show_level":"0@1,,2"})", "inter_show_level"},
      {R"({"inter_show_level":"0@1@2"})", "inter_show_level"},
      {R"({"inter_show_level":"3"})", "inter_show_level"},
      {R"({"inter_show_level":"0@99999999999"})", "inter_show_level"},
      {R"({"inter_show_level":5})", "inter_show_level"},
      {R"({"extra_inter_guide":null})", "extra_inter_guide"},
      {R"({"inter_show_cash_interval":-1})", "inter_show_cash_interval"},
      {R"({"inter_show_cash_interval":1000001})", "inter_show_cash_interval"},
      {R"({"inter_show_stop_timer":0.99})", "inter_show_stop_timer"},
      {R"({"inter_show_stop_timer":86401})", "inter_show_stop_timer"},
      {R"({"inter_show_stop_timer":1e39})", "inter_show_stop_timer"},
      {R"({"packageBuyTime":-1})", "packageBuyTime"},
      {R"({"packageBuyTime":2147483648})", "packageBuyTime"},
      {R"({"maximum_energy_usage_on_set_value":-1})", "maximum_energy_usage_on_set_value"},
      {R"({"maximum_energy_usage_on_set_value":101})", "maximum_energy_usage_on_set_value"},
      {R"({"free_product_interval":0})", "free_product_interval"},
      {R"({"free_product_interval":10081})", "free_product_interval"},
      {R"({"noads_interval":-1})", "noads_interval"},
      {R"({"noads_interval":1000001})", "noads_interval"},
      {R"({"profit_active_day":-1})", "profit_active_day"},
      {R"({"profit_active_day":100001})", "profit_active_day"},
      {R"({"is_must_network":2})", "is_must_network"},
      {R"({"extra_inter_guide":")" + std::string(257, ' ') + R"("})", "extra_inter_guide"},
      {R"({"frame_time_threshold":49})", "frame_time_threshold"},
      {R"({"frame_time_threshold":60001})", "frame_time_threshold"},
      {R"({"show_delay_time":-1})", "show_delay_time"},
      {R"({"show_delay_time":60001})", "show_delay_time"},
  };
  // An empty result means that the record was accepted. Only a JsonError counts as a refusal;
  // another exception would fail the test.
  const auto refusal = [](const std::string& json) -> std::string {
    try {
      RemoteControlData::FromRemote(json);
      return "";
    } catch (const JsonError& error) {
      return error.what();
    }
  };
  for (const auto& [json, field] : cases) EXPECT_THAT(refusal(json), testing::StartsWith(field)) << json.substr(0, 80);

  // The answer as a whole has a limit too, and it holds even when the long value sits in a field
  // that the record does not know.
  EXPECT_THAT(refusal(R"({"unknown":")" + std::string(300'000, ' ') + R"("})"), testing::StartsWith("The answer is"));
  EXPECT_EQ(refusal("{}"), "");
  // Every letter of the longest table escaped.
  std::string escaped = "0@";
  // Each letter takes six characters here, 16382 * 6 = 98292 in all, yet the table is 16384 long
  // once decoded. So its limit counts decoded letters, and the limit on the answer must leave room
  // for the escapes.
  for (int letter = 2; letter < 16 * 1024; ++letter) escaped += "\\u0030";
  EXPECT_EQ(refusal(R"({"inter_show_level":")" + escaped + R"("})"), "");
  // This record holds the lowest values allowed and the next one the highest, right beside those
  // refused above: free_product_interval passes with 1 and 10080 but not with 0 and 10081.
  EXPECT_EQ(refusal(R"({"is_show_price":0,"inter_show_level":"0@","inter_show_cash_interval":0,)"
                    R"("inter_show_stop_timer":1,"packageBuyTime":0,"maximum_energy_usage_on_set_value":0,)"
                    R"("free_product_interval":1,"noads_interval":0,"profit_active_day":0,"is_must_network":0,)"
                    R"("frame_time_threshold":50,"show_delay_time":0})"),
            "");
  EXPECT_EQ(refusal(R"({"is_show_price":1,"inter_show_level":")" + longTable +
                    R"(",)"
                    R"("inter_show_cash_interval":1000000,"inter_show_stop_timer":86400,)"
                    R"("packageBuyTime":2147483647,"maximum_energy_usage_on_set_value":100,)"
                    R"("free_product_interval":10080,"noads_interval":1000000,"profit_active_day":100000,)"
                    R"("is_must_network":1,"extra_inter_guide":")" +
                    std::string(256, ' ') + R"(","frame_time_threshold":60000,"show_delay_time":60000})"),
            "");
}

// The record of a hostile server once made the idle rule ask for an interstitial in every frame.
TEST(RemoteConfiguration, ARefusedRecordLeavesTheLastGoodOneAndItsSavedTable) {
  auto& channel = RecordingChannel::Install();
  channel.hasInterstitial = true;
  channel.remoteConfig = R"({"inter_show_cash_interval": -1, "inter_show_stop_timer": -1})";
  StartAfterTheTutorial([] { store::SetString("SAVE_DAY_AD_CONTROL_DATA", "0@0,3"); });

  const std::vector<std::string> errors = test::TakeErrors();
  // All three requests get the same record, and each logs one refusal that names the first bad
  // field.
  EXPECT_THAT(errors, testing::SizeIs(channel.remoteConfigRequests.size()));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("inter_show_cash_interval is -1")));
  EXPECT_EQ(channel.remoteConfigRequests.size(), 3u);
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@0,3");
  EXPECT_TRUE(channel.userProperties.empty());

  // The default idle time of half a minute fits into 49 seconds once. The default interval of 5 is
  // not passed by five checkouts, so the surprise stays away as well.
  Wait(49);
  EXPECT_EQ(std::ranges::count(channel.calls, "ShowInters leave"), 1);
  for (int checkout = 0; checkout < 5; ++checkout) EventDispatcher::TriggerEvent(E_MessageType::顾客结账完毕);
  Step(2);
  EXPECT_FALSE(ShownScreen(E_UiId::SurpriseReward));
}

// A table that does not read is refused with the rest of its record, and never saved over the last good one.
class RemoteConfigurationWithABadTable : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, RemoteConfigurationWithABadTable, testing::Values("null", R"("")", R"("x@y,z")"));

TEST_P(RemoteConfigurationWithABadTable, LeavesTheLastGoodOne) {
  auto& channel = RecordingChannel::Install();
  // The parameter goes in as raw JSON, which is why the texts bring their own quotes. The 2 beside
  // it is valid, but it has to be dropped with the bad table, so the interval stays at its default
  // of 5.
  channel.remoteConfig = fmt::format(R"({{"inter_show_level":{},"inter_show_cash_interval":2}})", GetParam());
  StartAfterTheTutorial([] { store::SetString("SAVE_DAY_AD_CONTROL_DATA", "0@0,3"); });

  EXPECT_THAT(test::TakeErrors(),
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("inter_show_level"))));
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@0,3");
  EXPECT_EQ(RemoteController::currentControlData.inter_show_cash_interval, 5);
  EXPECT_TRUE(RemoteController::Instance()->CheckInterPosEnable(E_ADPos::结账));
  EXPECT_FALSE(RemoteController::Instance()->CheckInterPosEnable(E_ADPos::日终总结));
}

TEST(RemoteConfiguration, ASavedTableBeyondItsReachGivesWayToTheDefault) {
  auto& channel = RecordingChannel::Install();
  channel.remoteConfig = "";
  // 20,004 letters are more than the 16,384 allowed. As the fetch brings nothing either, the
  // default table is used and saved over this one.
  StartAfterTheTutorial([] { store::SetString("SAVE_DAY_AD_CONTROL_DATA", "0@1;" + std::string(20'000, '1')); });

  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("SAVE_DAY_AD_CONTROL_DATA")));
  EXPECT_EQ(store::GetString("SAVE_DAY_AD_CONTROL_DATA"), "0@0,1,2,3,4,5,6,7");
  EXPECT_TRUE(RemoteController::Instance()->CheckInterPosEnable(E_ADPos::结账));
}

TEST(AdPolicy, CountedCheckoutsBringTheSurpriseAndWithinHalfAMinuteAnInterstitial) {
  auto& channel = RecordingChannel::Install();
  channel.hasInterstitial = true;
  channel.remoteConfig = R"({"inter_show_cash_interval":0})";
  StartAfterTheTutorial();
  const auto shown = [&] { return std::ranges::count(channel.calls, "ShowInters cash"); };

  // With an interval of 0 the first checkout already brings the surprise. The second follows
  // within half a minute and brings the interstitial in its place.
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

  // The key at 20 seconds starts the idle time again: at 49 seconds nothing has shown, and 31
  // seconds after the key there is one. The 65 seconds at the end are longer than two idle times,
  // so the removal is what keeps the count at 1.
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
  // The second a is a repeat and uses up no place, so c is still sent as the third, and d, the
  // fourth different text, is not.
  for (const char* text : {"a", "b", "a", "c", "d"}) log::Error(text);
  test::TakeErrors();

  std::string sent;
  for (const JsonValue& event : channel.Events("Game_error")) sent += event["message"].AsText();
  EXPECT_EQ(sent, "abc");
}

}  // namespace
