/*
 * Picks the configured channel's id from an asset that a build may lack. The answer is noId both
 * when the asset is not found and when the channel has no id of its own here, so -1 alone does not
 * tell which.
 */
#include "sdk/config/TOVChannels.h"

#include "engine/assets/Asset.h"
#include "sdk/config/AppConfig.h"

namespace Vemlo {

ENGINE_ASSET(TOVChannels);

int TOVChannels::GetChannelID() {
  const engine::Asset<TOVChannels> ids = engine::assets::Find<TOVChannels>(LOAD_PATH);
  if (!ids) return noId;

  using enum AppChannel;
  switch (AppConfig::CHANNEL()) {
    case ByteDanceMiniGame:
    // Both systems' builds share one id, as do the two Douyin_OMBSDK channels below.
    case ByteDanceMiniGameIOS: return ids->ByteDanceChannelID;
    case Douyin_OMBSDK_Android:
    case Douyin_OMBSDK_IOS: return ids->DouyinOMBSDKChannelID;
    case WeChat: return ids->WechatChannelID;
    case WeChat_OMBSDK: return ids->WechatOMBSDKChannelID;
    case WeChat_ASC: return ids->WechatASCChannelID;
    case OppoMini: return ids->OppoChannelID;
    case Oppo_ASC: return ids->OppoASCChannelID;
    case Oppo_OMBSDK: return ids->OppoOMBSDKChannelID;
    case VivoMini: return ids->VivoChannelID;
    case Vivo_ASC: return ids->VivoASCChannelID;
    case Vivo_OMBSDK: return ids->VivoOMBSDKChannelID;
    // Channels without a field end here, Google and Kuaishou_OMBSDK among them.
    default: return noId;
  }
}

// A new id needs a field, a line here and a case in GetChannelID.
void TOVChannels::Describe(engine::Fields& fields) {
  fields("ByteDanceChannelID", ByteDanceChannelID);
  fields("DouyinOMBSDKChannelID", DouyinOMBSDKChannelID);
  fields("WechatChannelID", WechatChannelID);
  fields("WechatOMBSDKChannelID", WechatOMBSDKChannelID);
  fields("WechatASCChannelID", WechatASCChannelID);
  fields("OppoChannelID", OppoChannelID);
  fields("OppoASCChannelID", OppoASCChannelID);
  fields("OppoOMBSDKChannelID", OppoOMBSDKChannelID);
  fields("VivoChannelID", VivoChannelID);
  fields("VivoASCChannelID", VivoASCChannelID);
  fields("VivoOMBSDKChannelID", VivoOMBSDKChannelID);
}

}  // namespace Vemlo
