// From the game to Java: what is called, and what is made of the answers.

#include "engine/platform/Platform.h"
#include "java/GoogleChannel.h"
#include "sdk/google/AndroidEnginePlayerInstance.h"

namespace {

using namespace Vemlo;
using namespace testing;
using test::GoogleChannel;
using test::javaSide::TakeCalls;
namespace side = test::javaSide;

// Each row pairs one action with the exact text of the Java call it must make, written as
// method(first|second). Taking the calls empties the record, so every row is judged alone: one
// that calls nothing, calls twice or swaps two arguments fails at itself.
TEST_F(GoogleChannel, EachActionCallsItsJavaMethodWithItsArgumentsInOrder) {
  const CrossInfo farm{.type = "icon", .package = "com.example.farm"};
  // The two patch rows show the conversion from fractions to percent. In "h" the width 0.5 becomes
  // 50 and x 0.25 becomes 25, while y is measured from the other edge: 1 - 0.5 - 0.125 = 0.375, so
  // posy is 37.5. In "i" x is -0.2 and the turned y is 1 - 0.95 - 0.25 = -0.2, and both are raised
  // to 0. A width of 1.5 is not cut and goes out as 150.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { sdk.RequestRemoteConfig({}, 1); }, "reqRemoteConfig()"},
      {[&] { sdk.OpenNativeReview(); }, "showReviewAlert()"},
      {[&] { sdk.OpenReview(); }, "startAppStore()"},
      {[&] { sdk.OpenStore("com.example.farm"); }, "startAppStore(com.example.farm)"},
      {[&] { sdk.OpenWifiSettings(); }, "openWifiSettings()"},
      {[&] { sdk.OpenPhoneSettings(); }, "openPhoneSettings()"},
      {[&] { sdk.PhoneVibrate("20"); }, "phoneVibrate(20)"},
      {[&] { sdk.LoadSnapshot({}, {}); }, "loadSnapshot()"},
      {[&] { sdk.SaveSnapshot("超市🛒", {}, {}); }, "saveSnapshot(超市🛒)"},
      {[&] { sdk.OpenPush(); }, "openPush()"},
      {[&] { sdk.GetPushRewardMessage("push"); }, "getRewardMessage(push)"},
      {[&] { sdk.GetCrossRewardMessage("cross"); }, "getRewardMessage(cross)"},
      {[&] { sdk.GetCrossList("icon", 3); }, "getCrossList(icon|3)"},
      {[&] { sdk.CrossAction(CrossActionType::Show, farm, "wall"); }, "crossAction(show|com.example.farm|icon|wall)"},
      {[&] { sdk.CrossAction(CrossActionType::Click, farm, "hud"); }, "crossAction(click|com.example.farm|icon|hud)"},
      {[&] { sdk.StartUpdateNewVersion(); }, "startUpdate()"},
      {[&] { sdk.ShowPrivacy(); }, "showPrivacyOptions()"},
      {[&] { sdk.RequestAssetDelivery("base", {}); }, "requestAssetDelivery(base)"},
      {[&] { sdk.GetAssetPath("base"); }, "getAssetPath(base)"},
      {[&] { sdk.RemovePack("base"); }, "removePack(base)"},
      {[&] { sdk.CancelPack("base"); }, "cancelPack(base)"},
      {[&] { AndroidEnginePlayerInstance().CallStatic("ping"); }, "ping()"},

      {[&] { sdk.ShowVideo("a", {}, {}); }, "showRewardAd(a)"},
      {[&] { sdk.ShowInters("b", {}); }, "showInterstitialAd(b)"},
      {[&] { sdk.ShowInterstitial("c", {}, {}); }, "showInterstitialAd(c)"},
      {[&] { sdk.ShowRewardInters("d", {}, {}); }, "showRewardInterstitialAd(d)"},
      {[&] { sdk.HideBanner(); }, "hideBannerAd()"},
      {[&] { sdk.ShowNativeAd("e"); }, "showNativeAd(e)"},
      {[&] { sdk.ShowBigNative("f"); }, "showNativeAd(f)"},
      {[&] { sdk.HideNative(); }, "hideNativeAd()"},
      {[&] { sdk.HideBigNative(); }, "hideNativeAd()"},
      {[&] { sdk.ShowTemplateAd("g"); }, "showTemplateAd(g)"},
      {[&] { sdk.HideTemplateAd(); }, "hideTemplateAd()"},
      {[&] { sdk.ShowPatchAd("h", PatchAdType::Custom, 0.25f, 0.5f, 0.5f, 0.125f); },
       R"(showPatchAd({"sceneId":"h","type":2,"width":50.0,"height":12.5,"posx":25.0,"posy":37.5}))"},
      {[&] { sdk.ShowPatchAd("i", PatchAdType::Center, -0.2f, 0.95f, 1.5f, 0.25f); },
       R"(showPatchAd({"sceneId":"i","type":0,"width":150.0,"height":25.0,"posx":0.0,"posy":0.0}))"},
      {[&] { sdk.HidePatchAd(); }, "hidePatchAd()"},
  };

  // The banner goes first and outside the table because the first advertisement call also fetches
  // the bridge object, which adds getInstance(). The object is kept from then on, so the
  // advertisement rows below can expect a single call.
  sdk.ShowBanner(BannerType::Top);
  EXPECT_THAT(TakeCalls(), ElementsAre("getInstance()", "showBannerAd()"));
  for (const auto& [act, call] : cases) {
    act();
    EXPECT_THAT(TakeCalls(), ElementsAre(call));
  }

  // A promotion without a package, or without a type, is dropped before it reaches Java. Each of
  // these two lacks one of them.
  sdk.CrossAction(CrossActionType::Click, {.type = "icon"}, "wall");
  sdk.CrossAction(CrossActionType::Click, {.package = "com.example.farm"}, "wall");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GoogleChannel, EachFlagIsTheAnswerOfItsJavaMethod) {
  // Some Java methods serve two flags: isNativeFlag answers for both native formats, and
  // isEURegion also decides about the privacy button.
  const std::pair<bool (VemloSdk::*)(), const char*> cases[] = {
      {&VemloSdk::GetVideoFlag, "isRewardFlag"},           {&VemloSdk::GetIntersFlag, "isIntersFlag"},
      {&VemloSdk::HasRewardInters, "isRewardIntersFlag"},  {&VemloSdk::GetNativeFlag, "isNativeFlag"},
      {&VemloSdk::GetBigNativeFlag, "isNativeFlag"},       {&VemloSdk::GetTemplateAdFlag, "isTemplateFlag"},
      {&VemloSdk::GetPatchAdFlag, "getPatchFlag"},         {&VemloSdk::IsEURegion, "isEURegion"},
      {&VemloSdk::IsSupportPrivacyBtn, "isEURegion"},      {&VemloSdk::IsRequirePushPermission, "isPushPermission"},
      {&VemloSdk::IsAvailableNewVersion, "getUpdateInfo"},
  };
  for (const auto& [ask, method] : cases) {
    // Without a scripted answer a flag must read as false. Checking this first proves that the
    // true below comes from the answer and not from a default.
    EXPECT_FALSE((sdk.*ask)()) << method;
    side::Answer(method, "true");
    EXPECT_TRUE((sdk.*ask)()) << method;
    // Takes the answer back, as the next row may ask the same method. The two isNativeFlag rows
    // follow each other, and the second would otherwise begin with true.
    side::Answer(method, "");
  }
}

TEST_F(GoogleChannel, EventsCarryNumbersAndTextsOnlyAndTheFirstTellsOfTheChannelsStart) {
  // The fixture took these events while it was being built, right after the facade started, so
  // they belong to the start and not to this test.
  EXPECT_THAT(firstEvents, ElementsAre("vemlo_sdk_on_create_done"));

  // Numbers stay numbers and texts stay texts, so "12" and 12 remain distinct, and the float 0.1f
  // is written as 0.1 without its binary tail. What Java is not given as such is converted: null
  // becomes the number 1, true becomes the text "True", and NaN, which JSON cannot express,
  // becomes the text "nan".
  sdk.Track("售出🛒", {{"text", "12"}, {"count", 12}, {"price", 0.1f}, {"none", nullptr}, {"card", true}, {"odd", NAN}},
            EventLevel::Level_3);
  // The properties keep the order in which they were given, z before a, and the 64-bit value 1 <<
  // 60 is written with all its digits.
  sdk.TrackUserProperty({{"z", false}, {"a", int64_t{1} << 60}});
  sdk.InitSdk(Note("started"), Note("failed"));
  // The third call is matched by a pattern because its time stamp comes from the clock.
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(track({"eventName":"售出🛒","data":)"
                          R"({"text":"12","count":12,"price":0.1,"none":1,"card":"True","odd":"nan"},"level":3}))",
                          R"(trackUserSet({"z":"False","a":1152921504606846976}))",
                          ContainsRegex(R"(_init_sdk.*engine_time_since_start":0.*time_stamp_ms":1.*"level":10)")));
  // No message was sent from Java in this test, so the start reports its success without waiting
  // for one.
  EXPECT_THAT(heard, ElementsAre("started"));
}

TEST_F(GoogleChannel, TheDeviceIsReadFromItsAnswers) {
  using enum NetworkType;
  EXPECT_EQ(sdk.GetNetworkType(), UnKnown);
  // The letter after the digit may be small or capital, as "5g" and "4G" show. An answer outside
  // the known names, such as "LTE", reads the same as no answer.
  for (const auto& [answer, type] : std::map<std::string, NetworkType>{
           {"wifi", WIFI}, {"5g", _5G}, {"4G", _4G}, {"3G", _3G}, {"2G", _2G}, {"No", NO}, {"LTE", UnKnown}}) {
    side::Answer("getNetworkType", answer);
    EXPECT_EQ(sdk.GetNetworkType(), type) << answer;
  }

  EXPECT_FALSE(sdk.GetDeviceInfo());
  side::Answer("getDeviceInfo", R"({"gaid":"ad-id","gameCode":31})");
  EXPECT_THAT(sdk.GetDeviceInfo(),
              Optional(AllOf(Field(&DeviceInfo::GAID, "ad-id"), Field(&DeviceInfo::gameCode, 31))));
}

TEST_F(GoogleChannel, ThePackagesAssetsAreListedOnlyOnAndroid) {
  side::Answer("list", "a.bundle,b.txt,货.bundle");
  // Java has a list ready, yet off Android the result is empty. The single call found at the end
  // shows that this first question did not even reach Java.
  EXPECT_THAT(sdk.GetAAAndroidBundleFiles(), IsEmpty());
  engine::platform::SetAndroid(true);
  // The answer is split at its commas and keeps its order, and b.txt falls out because it is not a
  // bundle.
  EXPECT_THAT(sdk.GetAAAndroidBundleFiles(), ElementsAre("a.bundle", "货.bundle"));
  EXPECT_THAT(TakeCalls(), ElementsAre("list(aa/Android)"));
}

TEST_F(GoogleChannel, OddPromotionsReadAsEmptyButOneThatLacksAMemberEmptiesTheList) {
  // The closing bracket is left off so that the same two entries can be closed as they are, or be
  // followed by a third.
  const std::string entries =
      R"([{"game_type":"icon","game_name":"农场🚜","game_package":"p","game_pic":"u","game_text":"t",)"
      R"("game_install":1,"game_weight":5},)"
      R"({"game_type":1,"game_name":null,"game_package":"q","game_pic":"","game_text":[],)"
      R"("game_install":"1","game_weight":2.5})";
  side::Answer("getCrossList", entries + "]");
  // A member of the wrong kind is read as empty and does not spoil its entry: the type 1, the null
  // name and the list as text all become "", the weight 2.5 becomes 0, and the text "1" does not
  // count as installed, while the number 1 does.
  EXPECT_EQ(ToVemloJson(sdk.GetCrossList("icon", 2)),
            R"([{"type":"icon","name":"农场🚜","package":"p","pic":"u","desc":"t","weight":5,"isInstall":true},)"
            R"({"type":"","name":"","package":"q","pic":"","desc":"","weight":0,"isInstall":false}])");

  // Here a member is absent instead of odd. The third entry has nothing but its type, and that
  // costs the whole list, including the two entries that were readable a moment ago.
  side::Answer("getCrossList", entries + R"(,{"game_type":"icon"}])");
  EXPECT_THAT(sdk.GetCrossList("icon", 3), IsEmpty());
}

TEST_F(GoogleChannel, AJavaExceptionInAnAdvertisementIsOneLoggedError) {
  side::Fail("isRewardFlag");
  EXPECT_FALSE(sdk.GetVideoFlag());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("isRewardFlag is broken")));
}

TEST_F(GoogleChannel, AMissingAdvertisementBridgeIsOneLoggedError) {
  // This must come before the first advertisement call, since that is when the bridge is fetched.
  side::Fail("getInstance");
  sdk.ShowBanner(BannerType::Top);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("getInstance is broken")));
}

TEST_F(GoogleChannel, AJavaExceptionInTheActivityReachesTheCallerUnlessTheOperationHasAWayToFail) {
  for (const char* method :
       {"openWifiSettings", "phoneVibrate", "isPushPermission", "openPush", "getRewardMessage", "getCrossList",
        "crossAction", "getUpdateInfo", "startUpdate", "getDeviceInfo", "loadSnapshot", "saveSnapshot"}) {
    side::Fail(method);
  }
  // Guarded gives false when an exception came out of the action. The settings call lets it out,
  // whereas the vibration keeps it in, and both leave one logged error.
  EXPECT_FALSE(engine::Guarded([&] { sdk.OpenWifiSettings(); }));
  EXPECT_TRUE(engine::Guarded([&] { sdk.PhoneVibrate("20"); })) << "nothing waits for a vibration";
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(HasSubstr("openWifiSettings is broken"), HasSubstr("phoneVibrate is broken")));

  // From here on nothing is guarded, so an exception that got out of any of these calls would fail
  // the test at once.
  sdk.OpenPush();
  sdk.StartUpdateNewVersion();
  sdk.CrossAction(CrossActionType::Show, {.type = "icon", .package = "p"}, "");
  // The || moves on only after a false, so when this passes, all three were asked and all three
  // failed quietly.
  EXPECT_FALSE(sdk.IsRequirePushPermission() || sdk.IsAvailableNewVersion() || sdk.GetDeviceInfo());
  EXPECT_EQ(sdk.GetPushRewardMessage("key"), "");
  EXPECT_THAT(sdk.GetCrossList("icon", 1), IsEmpty());
  // Operations with a failure callback hand it the text of the exception. Both callbacks have run
  // by the time the calls return, with no frame in between.
  sdk.LoadSnapshot(Note("loaded"), Note("failed"));
  sdk.SaveSnapshot("data", Note("saved"), Note("failed"));
  EXPECT_THAT(heard, ElementsAre(ContainsRegex("^failed.*loadSnapshot is broken"),
                                 ContainsRegex("^failed.*saveSnapshot is broken")));
}

}  // namespace
