#pragma once

#include <string>
#include <string_view>

#include "sdk/config/AppChannel.h"

namespace engine {
class Fields;
}

namespace Vemlo {

enum class BuildType { Base, Alpha, Beta, RC, Release };

// What is decided when a build is prepared: its channel, its version, and its ids with each platform. "GE" is a
// platform's analytics service.
struct AppConfigAsset {
  static constexpr std::string_view extension = ".appconfig.yaml";

  // The shipped one, read on first use. A test may change it.
  static AppConfigAsset& Instance();

  void Describe(engine::Fields& fields);

  AppChannel CHANNEL = AppChannel::Quarn;
  std::string BYTE_DANCE_VIDEO_AD_ID;
  std::string BYTE_DANCE_INTERS_AD_ID;
  std::string VERSION = "1.0.0";
  BuildType BUILD_TYPE = BuildType::Release;
  std::string BUILD_DATE_TIME = "230830";
  int BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
  int DOUYIN_OMBSDK_CHANNEL_ID = -1;
  int KUAISHOU_OMBSDK_CHANNEL_ID = -1;
  std::string KUAISHOU_APP_ID;
  bool KUAISHOU_GE_IS_ON = true;
  std::string KUAISHOU_GE_ACCESS_TOKEN;
  int KUAISHOU_GE_VERSION = 1;
  bool BYTE_DANCE_GE_IS_ON = true;
  std::string BYTE_DANCE_GE_ACCESS_TOKEN;
  std::string BYTE_DANCE_GE_AES_KEY;
  int BYTE_DANCE_GE_VERSION = 0;
  int HUAWEI_OMBSDK_CHANNEL_ID = -1;
  std::string HUAWEI_APP_ID;
  std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
  int HUAWEI_KUAIGAME_GE_VERSION = 1;
  bool HUAWEI_KUAIGAME_GE_IS_ON = false;
  int OPPO_OMBSDK_CHANNEL_ID = -1;
  int BILIBILI_OMBSDK_CHANNEL_ID = -1;
  std::string BILIBILI_GE_ACCESS_TOKEN;
  int BILIBILI_GE_VERSION = 1;
  bool BILIBILI_GE_IS_ON = false;
};

}  // namespace Vemlo
