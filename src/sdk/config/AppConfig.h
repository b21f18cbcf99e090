/*
 * Gives read-only access to the build's configuration through static accessors. Each call goes to
 * the shared AppConfigAsset instance and returns a copy of one field, so nothing is cached here,
 * and a change to that instance shows at the next call. A new field of the asset needs an accessor
 * here before users of this class can read it. The defaults are those declared in AppConfigAsset.
 */
#pragma once

#include "sdk/config/AppConfigAsset.h"

namespace Vemlo {

// The build's configuration, read-only.
class AppConfig {
  // Private and const, so the asset cannot be changed through this class.
  static const AppConfigAsset& Asset() { return AppConfigAsset::Instance(); }

 public:
  static AppChannel CHANNEL() { return Asset().CHANNEL; }
  static std::string BYTE_DANCE_VIDEO_AD_ID() { return Asset().BYTE_DANCE_VIDEO_AD_ID; }
  static std::string BYTE_DANCE_INTERS_AD_ID() { return Asset().BYTE_DANCE_INTERS_AD_ID; }
  static std::string VERSION() { return Asset().VERSION; }
  static BuildType BUILD_TYPE() { return Asset().BUILD_TYPE; }
  static std::string BUILD_DATE_TIME() { return Asset().BUILD_DATE_TIME; }
  // This and the other channel ids default to -1 in the asset.
  static int BYTE_DANCE_ANDROID_CHANNEL_ID() { return Asset().BYTE_DANCE_ANDROID_CHANNEL_ID; }
  static int DOUYIN_OMBSDK_CHANNEL_ID() { return Asset().DOUYIN_OMBSDK_CHANNEL_ID; }
  static int KUAISHOU_OMBSDK_CHANNEL_ID() { return Asset().KUAISHOU_OMBSDK_CHANNEL_ID; }
  static std::string KUAISHOU_APP_ID() { return Asset().KUAISHOU_APP_ID; }
  // The switches differ in their defaults: this one and BYTE_DANCE_GE_IS_ON are on, those of
  // HUAWEI_KUAIGAME and BILIBILI are off.
  static bool KUAISHOU_GE_IS_ON() { return Asset().KUAISHOU_GE_IS_ON; }
  static std::string KUAISHOU_GE_ACCESS_TOKEN() { return Asset().KUAISHOU_GE_ACCESS_TOKEN; }
  static int KUAISHOU_GE_VERSION() { return Asset().KUAISHOU_GE_VERSION; }
  static bool BYTE_DANCE_GE_IS_ON() { return Asset().BYTE_DANCE_GE_IS_ON; }
  static std::string BYTE_DANCE_GE_ACCESS_TOKEN() { return Asset().BYTE_DANCE_GE_ACCESS_TOKEN; }
  static std::string BYTE_DANCE_GE_AES_KEY() { return Asset().BYTE_DANCE_GE_AES_KEY; }
  // Defaults to 0, where the other GE versions default to 1.
  static int BYTE_DANCE_GE_VERSION() { return Asset().BYTE_DANCE_GE_VERSION; }
  static int HUAWEI_OMBSDK_CHANNEL_ID() { return Asset().HUAWEI_OMBSDK_CHANNEL_ID; }
  static std::string HUAWEI_APP_ID() { return Asset().HUAWEI_APP_ID; }
  static std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN() { return Asset().HUAWEI_KUAIGAME_GE_ACCESS_TOKEN; }
  static int HUAWEI_KUAIGAME_GE_VERSION() { return Asset().HUAWEI_KUAIGAME_GE_VERSION; }
  static bool HUAWEI_KUAIGAME_GE_IS_ON() { return Asset().HUAWEI_KUAIGAME_GE_IS_ON; }
  static int OPPO_OMBSDK_CHANNEL_ID() { return Asset().OPPO_OMBSDK_CHANNEL_ID; }
  static int BILIBILI_OMBSDK_CHANNEL_ID() { return Asset().BILIBILI_OMBSDK_CHANNEL_ID; }
  static std::string BILIBILI_GE_ACCESS_TOKEN() { return Asset().BILIBILI_GE_ACCESS_TOKEN; }
  static int BILIBILI_GE_VERSION() { return Asset().BILIBILI_GE_VERSION; }
  static bool BILIBILI_GE_IS_ON() { return Asset().BILIBILI_GE_IS_ON; }
};

}  // namespace Vemlo
