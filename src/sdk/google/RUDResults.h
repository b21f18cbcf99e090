/*
 * Carries the outcomes of logins, advertisements and saved games as plain values, beside the
 * constants that their fields are compared with. The result handlers of RUDGoogleSdk take these
 * structs and choose the callback to run by type and by event or code. The constants must equal
 * the Java side's words letter for letter, since a word that fits no case is ignored or taken as a
 * failure. Nothing here checks a field.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Java side's messages say, with the words that they say it in.
namespace Vemlo {

struct RUDLoginResult {
  std::string uid;
  // May be absent; LoginGoogle then hands over the uid as the name.
  std::optional<std::string> name;
  std::string token;  // A secret: it goes into no log.
};

struct RUDAdResult {
  static constexpr std::string_view AD_TYPE_BANNER = "banner";
  static constexpr std::string_view AD_TYPE_INTERS = "inters";
  // The word is "reward", not "video"; OnAdResult sends messages of this type to OnVideoEvent.
  static constexpr std::string_view AD_TYPE_VIDEO = "reward";
  static constexpr std::string_view AD_TYPE_REWARD_INTERS = "rewardInters";
  static constexpr std::string_view AD_TYPE_NATIVE = "native";
  static constexpr std::string_view AD_TYPE_TEMPLATE = "template";
  static constexpr std::string_view AD_TYPE_NATIVE_BANNER = "nativeBanner";
  static constexpr std::string_view AD_TYPE_SPLASH = "splash";

  static constexpr std::string_view AD_EVENT_LOADED = "onAdReady";
  static constexpr std::string_view AD_EVENT_FAILED = "onAdFailed";
  static constexpr std::string_view AD_EVENT_SHOWED = "onAdShow";
  static constexpr std::string_view AD_EVENT_CLOSED = "onAdClose";
  static constexpr std::string_view AD_EVENT_REWARDED = "onAdReward";
  static constexpr std::string_view AD_EVENT_CLICK = "onAdClick";

  std::string eventType;
  std::string adType;
  // OnAdResult logs this as the scene.
  std::string adId;
};

struct RUDSnapshotResult {
  static constexpr std::string_view TYPE_LOGIN = "login";
  static constexpr std::string_view TYPE_LOAD = "load";
  static constexpr std::string_view TYPE_SAVE = "save";

  static constexpr std::string_view CODE_LOGIN_NOT = "2000";
  // Codes are compared as text, not as numbers. For a login this is the only one that passes.
  static constexpr std::string_view CODE_LOGIN_PASS = "2001";
  static constexpr std::string_view CODE_SNAPSHOT_OPEN_FAILED = "1001";
  static constexpr std::string_view CODE_SNAPSHOT_READ_FAILED = "1002";
  static constexpr std::string_view CODE_SNAPSHOT_NOT_FIND = "1003";
  static constexpr std::string_view CODE_SNAPSHOT_SAVE_EMPTY = "1004";
  static constexpr std::string_view CODE_SNAPSHOT_SAVE_ERROR = "1005";
  // For a load, only this code leads to the success callback; a save has its own below.
  static constexpr std::string_view CODE_SNAPSHOT_LOAD_COMPLETED = "8000";
  static constexpr std::string_view CODE_SNAPSHOT_SAVE_COMPLETED = "8001";

  std::string type;
  std::string code;
  std::string data;  // After a failure, the reason.
};

struct ArchiveDataItem {
  std::string key;
  // Without the initializer, a default-made item would hold an indeterminate number.
  int64_t version = 0;
  std::string data;
};
using RUDGoogleCloudArchiveData = std::vector<ArchiveDataItem>;

}  // namespace Vemlo
