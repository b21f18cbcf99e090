#pragma once

#include <string_view>

namespace Vemlo {

// The store or platform that a build is made for.
enum class AppChannel {
  Quarn = 1,
  Google = 2,
  IOSInland = 3,
  IOSOverseas = 4,
  ByteDanceMiniGame = 5,
  Test = 6,
  WeChat = 7,
  ByteDanceMiniGameIOS = 8,
  OppoMini = 9,
  VivoMini = 10,
  RUDGoogle = 11,
  WeChat_ASC = 12,
  Vivo_ASC = 13,
  Oppo_ASC = 14,
  WeChat_OMBSDK = 15,
  Vivo_OMBSDK = 16,
  Oppo_OMBSDK = 17,
  Douyin_OMBSDK_Android = 18,
  Douyin_OMBSDK_IOS = 19,
  IOS_YELK_China = 20,
  IOS_YELK_Sea = 21,
  Android_Light = 22,
  Kuaishou_OMBSDK_Android = 23,
  Huawei_OMBSDK = 24,
  Bilibili_OMBSDK = 25,
  Kuaishou_OMBSDK = 26,
};

// A row of the channel table.
struct SDKBindingItem {
  std::string_view ClassFullName;
  bool IsSupportCloudArchive = false;
  std::string_view Abbreviation;  // The channel's part of the version code.
};

// Null for a value that has no row.
const SDKBindingItem* FindSdkBinding(AppChannel channel);

}  // namespace Vemlo
