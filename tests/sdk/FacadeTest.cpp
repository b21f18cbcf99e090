/*
 * Drives VemloSdk, which passes calls to the channel chosen in AppConfigAsset, and checks what it
 * answers when that channel is present, unbound, not in the build or broken. Instance() makes the
 * facade and its channel, so CHANNEL, an installed RecordingChannel or a log listener must be set
 * up before the first call. Callbacks made by Note and NoteText write into heard, so one list
 * shows which ran, how often and in what order; a missing entry means silence.
 */
#include <fstream>

#include "engine/platform/Platform.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

namespace {

using namespace Vemlo;
using namespace testing;
using test::RecordingChannel;

// Notes which callbacks were called, and with what text.
class Facade : public Test {
 protected:
  static VemloSdk& SdkOn(AppChannel channel) {
    AppConfigAsset::Instance().CHANNEL = channel;
    return VemloSdk::Instance();
  }

  Vemlo::Action Note(std::string name) {
    return [this, name] { heard.push_back(name); };
  }
  Answer<std::string> NoteText() {
    return [this](const std::string& text) { heard.push_back(text); };
  }

  std::vector<std::string> heard;
};

TEST_F(Facade, TheShippedBuildPaysAVideoOnceInsideTheCallAndShowsNoAdvertisement) {
  VemloSdk& sdk = VemloSdk::Instance();
  // The event is listened to but does not appear in heard: the reward reaches the caller through
  // its own callback alone.
  VemloSdk::OnVideoRewardSuccessEvent.Add(Note("event"));
  EXPECT_TRUE(sdk.HasVideo());
  EXPECT_FALSE(sdk.GetIntersFlag());
  sdk.ShowVideo("shop", Note("paid"), Note("failed"));
  sdk.ShowInterstitial("shop", Note("shown"), Note("closed"));

  EXPECT_THAT(heard, ElementsAre("paid", "shown", "closed"));
  EXPECT_EQ(sdk.GetVersionCode(), "1.0.31.230830_t_release");
}

TEST_F(Facade, TheDefaultVersionCodeNamesTheChannel) {
  AppConfigAsset::Instance() = {.CHANNEL = AppChannel::RUDGoogle};
  EXPECT_EQ(VemloSdk::GetVersionCode(), "1.0.0.230830_g2_release");
}

TEST_F(Facade, AChannelWithoutARowGivesOneErrorAndTheDemoWhoseDefaultsEndEveryFlow) {
  VemloSdk& sdk = SdkOn(AppChannel{99});
  EXPECT_THAT(test::TakeErrors(), ElementsAre("未绑定SDK Class Channel:99 采用默认实现：DemoSdk"));
  EXPECT_THAT(sdk.GetVersionCode(), HasSubstr("_unknown_"));

  sdk.InitSdk(Note("started"), Note("not started"));
  sdk.LoginGoogle([&](const std::string& id, const std::string& name) { heard.push_back(id + ' ' + name); }, {});
  sdk.ShowVideo("", Note("paid"), Note("no video"));
  sdk.ShowVideo("", Note("paid"), {});
  sdk.ShowInters("", Note("closed"));
  sdk.RequestRemoteConfig(NoteText(), 5);
  sdk.GetRankData({}, {}, NoteText());
  sdk.NavigateToSidebar({}, NoteText());
  VemloHttpModel::VideoRankItem().NavigateToVideoView(Note("opened"), Note("not opened"), Note("complete"));
  // The second ShowVideo, which was given no failure callback, leaves no trace, and the empty
  // entry is the answer to RequestRemoteConfig.
  EXPECT_THAT(heard, ElementsAre("started", "83654145e8 mxzuwldv", "no video", "closed", "", "no support",
                                 "not support", "not opened", "complete"));
  EXPECT_FALSE(sdk.GetVideoFlag());
}

TEST_F(Facade, AClassThatIsNotInTheBuildGivesOneErrorAndAFacadeThatStillAnswers) {
  // This listener calls the facade from within its own start, when the missing class is logged.
  // The single channel line below shows that this does not make a second one.
  engine::log::Written().Add([](const engine::LogEntry& entry) {
    if (entry.IsFailure()) VemloSdk::Instance().Track("error", "text", entry.text, EventLevel::Level_0);
  });
  VemloSdk& sdk = SdkOn(AppChannel::WeChat);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Vemlo.WeChatSdk")));
  EXPECT_THAT(test::LoggedLines(), Contains("[VemloSdk] Channel:WeChat").Times(1));

  sdk.ShowVideo("", Note("paid"), Note("no video"));
  sdk.ShowInters("", Note("closed"));
  sdk.CloudArchive_Initialize(Note("cloud"), NoteText());
  sdk.OpenPush();
  sdk.OpenWifiSettings();
  // The video, the interstitial and the cloud start end without calling back, while the three
  // calls that follow report a failure or an empty answer.
  EXPECT_THAT(heard, IsEmpty());

  sdk.RequestRemoteConfig(NoteText(), 5);
  sdk.ShowRewardInters("", Note("paid"), Note("no reward"));
  sdk.GetWeChatClubDataJoinTime({}, NoteText());
  EXPECT_THAT(heard, ElementsAre("", "no reward", "no support"));

  EXPECT_THAT(sdk.GetCrossList("icon", 3), IsEmpty());
  EXPECT_EQ(sdk.GetChannelName(), ChannelName::Unknown);
  EXPECT_EQ(sdk.GetNetworkType(), NetworkType::UnKnown);
  EXPECT_TRUE(sdk.StopRecord());
  EXPECT_THAT(sdk.GetDeviceInfo()->gaid, AllOf(SizeIs(32), sdk.GetSdkUID()));
  EXPECT_NE(sdk.CreateWeChatClubButton(0, 0, 1, 1, ""), nullptr);
}

TEST_F(Facade, AChannelThatCannotStartIsDropped) {
  struct Broken : RecordingChannel {
    // The throw comes while the facade is being made; it is caught and logged once, and the facade
    // still answers, with false.
    void OnCreate() override { throw engine::Error("no platform"); }
  };
  RecordingChannel::Install<Broken>();
  EXPECT_FALSE(VemloSdk::Instance().GetVideoFlag());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("no platform")));
}

TEST_F(Facade, RemoteConfigCompletesOnceWithTheAnswerOrTheTimeOut) {
  RecordingChannel& channel = RecordingChannel::Install();
  // Without a prepared answer the channel only keeps the requests, so the test decides when each
  // is answered.
  channel.remoteConfig.reset();
  VemloSdk::Instance().RequestRemoteConfig(NoteText(), 2);
  VemloSdk::Instance().RequestRemoteConfig(NoteText(), 2);

  // The limit is 2 s. At 1.9 s the first is answered; at 2.1 s the second has ended with an empty
  // text, so its late answer is dropped, and the first is not ended again by its own limit.
  test::RunSeconds(1.9f);
  channel.remoteConfigRequests.at(0)("in time");
  EXPECT_THAT(heard, ElementsAre("in time"));
  test::RunSeconds(0.2f);
  channel.remoteConfigRequests.at(1)("late");
  EXPECT_THAT(heard, ElementsAre("in time", ""));
}

TEST_F(Facade, EveryFormOfEventReachesTheChannelsTrack) {
  RecordingChannel& channel = RecordingChannel::Install();
  VemloSdk& sdk = VemloSdk::Instance();
  sdk.Track("bag", {{"z", 0.1f}, {"a", "12"}}, EventLevel::Level_3);
  sdk.Track("null", "k", nullptr, EventLevel::Level_1);
  sdk.DotEvent("dot", "k", 12, EventLevel::Level_2);
  // Read as key and value in turn: a is 1, the empty and the null key are dropped with their
  // values, 7 becomes the key "7", and b is dropped for want of a value. A key given twice throws.
  sdk.DoEventMultiple("list", {"a", 1, "", 2, nullptr, 3, 7, "x", "b"});
  EXPECT_THROW(sdk.DoEventMultiple("twice", {"a", 1, "a", 2}), engine::Error);

  for (const auto& [name, items, level] : channel.events)
    heard.push_back(name + ToVemloJson(items) + ToVemloJson(level));
  EXPECT_THAT(
      heard, ElementsAre(R"(bag{"z":0.1,"a":"12"}3)", R"(null{"k":1}1)", R"(dot{"k":12}2)", R"(list{"a":1,"7":"x"}0)"));
}

TEST_F(Facade, UserPropertiesObeyTheirSwitch) {
  RecordingChannel& channel = RecordingChannel::Install();
  // Here null stays null, unlike in an event, where it becomes 1.
  VemloSdk::Instance().TrackUserProperty("level", nullptr);
  VemloSdk::UserPropertyIsEnable = false;
  VemloSdk::Instance().TrackUserProperty("level", 2);
  EXPECT_EQ(ToVemloJson(channel.userProperties), R"([{"level":null}])");
}

TEST_F(Facade, ConvertsPivotsClubDataAndBundleNames) {
  struct Channel : RecordingChannel {
    void ShowCustomAdPos(const std::string&, float pivotX, float pivotY, float, float) override {
      pivot = {pivotX, pivotY};
    }
    void GetWeChatClubData(const ClubDataTypes&, Answer<std::optional<std::vector<GameClubDataByType>>> success,
                           Failure) override {
      success(club);
    }
    std::vector<std::string> GetAndroidAssetsFiles(const std::string&) override {
      return {"x/a.bundle", "b.txt", "a.bundle"};
    }

    engine::Vec2 pivot;
    std::optional<std::vector<GameClubDataByType>> club;
  };
  Channel& channel = RecordingChannel::Install<Channel>();
  VemloSdk& sdk = VemloSdk::Instance();

  sdk.ShowCustomAdPos("", PivotType::BottomCenter, 0, 0);
  // Bottom is 1, so the pivot's y runs downwards from the top.
  EXPECT_EQ(channel.pivot, engine::Vec2(0.5f, 1));
  EXPECT_THROW(sdk.ShowCustomAdPos("", PivotType{9}, 0, 0), engine::Error);

  const auto noteValue = [&](int64_t value) { heard.push_back(std::to_string(value)); };
  sdk.GetWeChatClubDataJoinTime(noteValue, NoteText());
  // No list at all and a list without the wanted type give different errors: the join time is not
  // found among types 6 and 4, while the number of likes is type 4.
  channel.club = {{6, 60}, {4, 40}};
  sdk.GetWeChatClubDataJoinTime(noteValue, NoteText());
  sdk.GetWeChatClubDataPostLikeNumber(noteValue, NoteText());
  EXPECT_THAT(heard, ElementsAre("返回数据为null", "找不到匹配数据", "40"));

  EXPECT_THAT(sdk.GetAAAndroidBundleFiles(), ElementsAre("a.bundle"));
}

TEST_F(Facade, TheMarkerFileOpensTheDebugLogOnlyOnAndroid) {
  engine::platform::SetDataFolder(test::TempFolder() / "Android/data/app/files");
  std::ofstream(test::TempFolder() / "vemlosdk_debug.bin").close();
  VemloSdk::Instance().HasExit();
  EXPECT_THAT(test::LoggedLines(), Not(Contains(StartsWith("[VEMLO_ENGINE] "))));

  engine::platform::SetAndroid(true);
  // The facade is dropped so that the next one is made with the platform set to Android and the
  // marker in place.
  VemloSdk::SetInstanceNull();
  EXPECT_TRUE(VemloSdk::Instance().HasExit());
  EXPECT_THAT(test::LoggedLines().back(), AllOf(StartsWith("[VEMLO_ENGINE] [BaseSdk] HasExit"), EndsWith("true")));
  // NAN has no form in JSON, so this checks that tracking it with the debug log open does not
  // throw.
  EXPECT_NO_THROW(VemloSdk::Instance().Track("odd", "value", NAN, EventLevel::Level_0));
}

}  // namespace
