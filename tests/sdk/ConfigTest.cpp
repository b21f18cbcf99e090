/*
 * Checks how the channel set in AppConfigAsset decides whether the app counts as overseas and
 * which channel id it reports. Both tests change CHANNEL on the shared asset and ask again, so the
 * answers must be worked out at each call.
 */
#include "sdk/config/CommonTool.h"
#include "sdk/config/TOVChannels.h"
#include "support/Fixtures.h"
#include "support/RecordingChannel.h"

namespace {

using namespace Vemlo;

TEST(SdkConfig, SomeChannelsAreOverseasAndTwoAskTheirSdk) {
  struct Channel : test::RecordingChannel {
    ChannelName GetChannelName() override { return name; }
    ChannelName name = ChannelName::Unknown;
  };
  Channel& channel = test::RecordingChannel::Install<Channel>();
  VemloSdk::Instance();
  const auto overseasChannels = [] {
    std::vector<std::string> names;
    for (const AppChannel candidate : engine::EnumValues<AppChannel>()) {
      AppConfigAsset::Instance().CHANNEL = candidate;
      if (CommonTool::IsSeaApp()) names.push_back(engine::EnumName(candidate));
    }
    return names;
  };

  EXPECT_THAT(overseasChannels(), testing::ElementsAre("Google", "IOSOverseas", "RUDGoogle", "IOS_YELK_Sea"));
  channel.name = ChannelName::HuaWei_Sea;
  // Quarn and Android_Light join the four only because their channel now reports HuaWei_Sea; with
  // Unknown they were not overseas.
  EXPECT_THAT(overseasChannels(),
              testing::AllOf(testing::SizeIs(6), testing::IsSupersetOf({"Quarn", "Android_Light"})));
}

TEST(SdkConfig, AChannelsIdComesFromAnAssetThatMayBeMissing) {
  AppConfigAsset::Instance().CHANNEL = AppChannel::ByteDanceMiniGameIOS;
  EXPECT_EQ(TOVChannels::GetChannelID(), -1);
  test::WriteAsset("VemloEngineTool/TOVChannels.channels.yaml", "ByteDanceChannelID: 7");
  EXPECT_EQ(TOVChannels::GetChannelID(), 7);
  // The asset is still there, but its 7 is not meant for this channel, which gets -1.
  AppConfigAsset::Instance().CHANNEL = AppChannel::RUDGoogle;
  EXPECT_EQ(TOVChannels::GetChannelID(), -1);
}

}  // namespace
