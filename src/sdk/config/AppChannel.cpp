/*
 * Maps a build's channel to its row: the class that serves it, whether it supports a cloud
 * archive, and its part of the version code. Rows may share a class but no two share an
 * abbreviation, so the version code still tells such channels apart: ByteDanceMiniGame and
 * ByteDanceMiniGameIOS use one class with "d" and "di".
 */
#include "sdk/config/AppChannel.h"

#include <map>

namespace Vemlo {

const SDKBindingItem* FindSdkBinding(AppChannel channel) {
  using enum AppChannel;
  // Built on the first call and not changed afterwards, so the row pointers that are handed out
  // stay valid.
  static const std::map<AppChannel, SDKBindingItem> sdkBindings = {
      {Quarn, {"Vemlo.QuarnSdk", false, "a"}},
      {Google, {"Vemlo.QIXGoogleSdk", false, "g"}},
      {IOSInland, {"Vemlo.IOSSdkInstance", false, "ii"}},
      {IOSOverseas, {"Vemlo.IOSSdkInstance", false, "io"}},
      {ByteDanceMiniGame, {"Vemlo.ByteDanceSdk", true, "d"}},
      {Test, {"Vemlo.VemloTestSdk", false, "t"}},
      {WeChat, {"Vemlo.WeChatSdk", true, "w"}},
      {ByteDanceMiniGameIOS, {"Vemlo.ByteDanceSdk", true, "di"}},
      {OppoMini, {"Vemlo.OppoMiniSdk", true, "o"}},
      {VivoMini, {"Vemlo.VivoMiniSdk", true, "v"}},
      {RUDGoogle, {"Vemlo.RUDGoogleSdk", false, "g2"}},
      {WeChat_ASC, {"Vemlo.WXASCSdk", false, "w2"}},
      {Vivo_ASC, {"Vemlo.VivoAscSdk", false, "v2"}},
      {Oppo_ASC, {"Vemlo.OppoAscSdk", false, "o2"}},
      {WeChat_OMBSDK, {"Vemlo.WXOMBSDK", true, "w3"}},
      {Vivo_OMBSDK, {"Vemlo.VivoOMBSDK", true, "v3"}},
      {Oppo_OMBSDK, {"Vemlo.OppoOMBSDK", true, "o3"}},
      {Douyin_OMBSDK_Android, {"Vemlo.DouyinOMBSDK", true, "d2"}},
      {Douyin_OMBSDK_IOS, {"Vemlo.DouyinOMBSDK", true, "di2"}},
      {IOS_YELK_China, {"Vemlo.IOSYELKSdk", false, "iyc"}},
      {IOS_YELK_Sea, {"Vemlo.IOSYELKSdk", false, "iys"}},
      {Android_Light, {"Vemlo.LightSdk", false, "a2"}},
      {Kuaishou_OMBSDK_Android, {"Vemlo.KuaishouOMBSDK", true, "k"}},
      {Huawei_OMBSDK, {"Vemlo.HuaweiOMBSDK", true, "h"}},
      {Bilibili_OMBSDK, {"Vemlo.BilibiliOMBSDK", true, "b"}},
      {Kuaishou_OMBSDK, {"Vemlo.KuaishouWebOMBSDK", true, "k2"}},
  };
  const auto found = sdkBindings.find(channel);
  // A number outside the table, such as 0 cast to AppChannel, finds nothing and gives null, so
  // callers must test the result.
  return found == sdkBindings.end() ? nullptr : &found->second;
}

}  // namespace Vemlo
