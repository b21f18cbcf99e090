#pragma once

#include <string_view>

namespace engine {
class Fields;
}

namespace Vemlo {

// The id of each mini-game channel with the SDK's platform service. Only builds for those channels ship the asset.
struct TOVChannels {
  static constexpr std::string_view extension = ".channels.yaml";
  static constexpr std::string_view LOAD_PATH = "VemloEngineTool/TOVChannels";
  static constexpr int noId = -1;

  // The configured channel's.
  static int GetChannelID();

  void Describe(engine::Fields& fields);

  int ByteDanceChannelID = noId;
  int DouyinOMBSDKChannelID = noId;
  int WechatChannelID = noId;
  int WechatOMBSDKChannelID = noId;
  int WechatASCChannelID = noId;
  int OppoChannelID = noId;
  int OppoASCChannelID = noId;
  int OppoOMBSDKChannelID = noId;
  int VivoChannelID = noId;
  int VivoASCChannelID = noId;
  int VivoOMBSDKChannelID = noId;
};

}  // namespace Vemlo
