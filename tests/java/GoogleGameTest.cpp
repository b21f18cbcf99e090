// The whole game, from its boot scene, on the Google Play channel.

#include <fstream>

#include "foundation/player/DataManager.h"
#include "java/JavaSide.h"
#include "liveops/ads/RemoteController.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "sdk/VemloSdk.h"
#include "sdk/config/AppConfigAsset.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

namespace {

using namespace playtest;
using namespace testing;
using namespace test;
using javaSide::TakeCalls;

// The channel has to be chosen before the game starts. Whatever the Java side should answer during
// loading must also be scripted before this call.
void StartOn(Vemlo::AppChannel channel = Vemlo::AppChannel::RUDGoogle) {
  Vemlo::AppConfigAsset::Instance().CHANNEL = channel;
  StartGame({.dataFolder = TempFolder()}, PrepareFreePlay);
}

// Looks for the virtual machine's library among the files mapped into this process. It therefore
// tells whether Java was loaded at all, not whether anything was called.
bool IsJavaLoaded() {
  std::ifstream maps("/proc/self/maps");
  return std::string(std::istreambuf_iterator(maps), {}).find("libjvm") != std::string::npos;
}

TEST(GoogleGame, BootsShowsItsBannerAndAsksForAnInterstitialAfterThirtyIdleSeconds) {
  javaSide::Install();
  javaSide::Answer("isIntersFlag", "true");
  StartOn();
  Wait(1);
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_THAT(calls.at(0), StartsWith(R"(track({"eventName":"vemlo_sdk_on_create_done")"));
  // With no answer the request is made three times. The next test gets its answer at once and sees
  // a single request.
  EXPECT_THAT(calls, Contains("reqRemoteConfig()").Times(3)) << "the Java side is silent";
  EXPECT_THAT(calls, Contains("showBannerAd()").Times(1));

  // The key press starts the idle time afresh. After 29 seconds nothing may be shown, and 2
  // seconds later, at 31, the limit of 30 has been passed.
  PressKey(engine::input::Key::Other);
  Wait(29);
  EXPECT_THAT(TakeCalls("show"), IsEmpty());
  Wait(2);
  EXPECT_THAT(TakeCalls("show"), ElementsAre("showInterstitialAd(leave)"));
}

TEST(GoogleGame, UsesARemoteConfigurationThatComesInTime) {
  javaSide::Install();
  // The reply is set up before the start because loading makes the request.
  javaSide::Reply("reqRemoteConfig", "OnRemoteResult", R"({"free_product_interval":9})");
  StartOn();
  EXPECT_THAT(TakeCalls("reqRemoteConfig"), SizeIs(1));
  EXPECT_EQ(RemoteController::currentControlData.free_product_interval, 9);
}

// The Java methods that the loading calls and whose failure it outlives.
class GoogleGameWithBrokenLoadingCall : public TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, GoogleGameWithBrokenLoadingCall, Values("reqRemoteConfig", "trackUserSet"));

TEST_P(GoogleGameWithBrokenLoadingCall, LogsTheFailureAndShowsTheBanner) {
  javaSide::Install();
  javaSide::Fail(GetParam());
  StartOn();
  Wait(1);
  // Each also accepts an empty list, so the check for at least one error is needed beside it.
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(GetParam()) + " is broken"))));
  EXPECT_THAT(TakeCalls("showBannerAd"), SizeIs(1));
}

TEST(GoogleGame, PaysARewardedVideoOnlyWhenItIsWatched) {
  javaSide::Install();
  javaSide::Answer("isRewardFlag", "true");
  StartOn();
  const OrderLine apples{0};
  // Buys the same line with the video watched in a given way, and returns what was paid. The money
  // is read after the advertisement and just before paying, so the difference is the price alone.
  const auto paidAfter = [&](const std::vector<std::string>& events) {
    AddToCart(apples);
    WatchDiscountVideo();
    EXPECT_THAT(TakeCalls("showRewardAd"), ElementsAre("showRewardAd(get_discount)"));
    Wait(3);
    javaSide::SendAdEvents("reward", events);
    const float before = DataManager::GetCurrentMoney();
    EXPECT_TRUE(PayCart());
    return before - DataManager::GetCurrentMoney();
  };

  EXPECT_FLOAT_EQ(paidAfter({"onAdShow", "onAdClose"}), PriceOf({apples}));
  // Java reports the reward twice, but the discount applies once: the factor is 0.75 and not 0.75
  // * 0.75 = 0.5625.
  EXPECT_FLOAT_EQ(paidAfter({"onAdShow", "onAdReward", "onAdReward", "onAdClose"}), PriceOf({apples}) * 0.75f);
  // Taking showRewardAd inside paidAfter dropped all earlier calls, so this list begins with the
  // second video, whose doubled reward is tracked once.
  EXPECT_THAT(javaSide::TakeEvents(), Contains("qix_rewardAd").Times(1));
}

// What CLASSPATH holds: nothing, or a place without our classes.
class GoogleGameWithoutJavaSide : public TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, GoogleGameWithoutJavaSide, Values("", "absent.jar"));

TEST_P(GoogleGameWithoutJavaSide, LogsOneErrorAndPlaysWithoutAChannel) {
  // Stands in the place of Install, and overwrites whatever CLASSPATH the environment already had.
  setenv("CLASSPATH", GetParam(), true);
  StartOn();
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Going on without a channel")));
  EXPECT_FALSE(Vemlo::VemloSdk::Instance().GetVideoFlag());
}

TEST(GoogleGame, AChannelThatFailsLateInItsStartHearsNoMoreMessages) {
  javaSide::Install();
  // The event that announces the channel's start goes through track, so the start breaks at that
  // step.
  javaSide::Fail("track");
  StartOn();
  // The message after the failed start must add no error of its own: the list below holds the
  // first failure and nothing else.
  javaSide::Send("OnLoginSuc", "{}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("track is broken")));
}

TEST(Java, IsNotLoadedOnTheTestChannel) {
  javaSide::Install();
  StartOn(Vemlo::AppChannel::Test);
  // The order matters. Install merely sets variables, whereas TakeCalls looks up a Java class and
  // so loads the virtual machine. The second check proves that IsJavaLoaded can see it.
  EXPECT_FALSE(IsJavaLoaded());
  TakeCalls();
  EXPECT_TRUE(IsJavaLoaded());
}

}  // namespace
