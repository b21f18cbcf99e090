/*
 * Answers questions about the device from what the engine knows, for channels that have no better
 * source. Most answers are logged on the way out, with the device id masked. The bundle list
 * builds on the asset listing, and toasts go to the shared ToastGUI. Since the methods are
 * virtual, a channel that overrides the asset listing changes the bundle list too.
 */
#include "sdk/base/ChannelDevice.h"

#include <algorithm>

#include "engine/java/Player.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Platform.h"
#include "sdk/LogMask.h"
#include "sdk/toast/ToastGUI.h"

namespace Vemlo {

namespace platform = engine::platform;

namespace {

// It tells who the player is, so the log says only that it was given.
std::string AnswerDeviceId(std::string_view operation) {
  defaults::Note(operation, "result：", logmask::mask);
  return platform::DeviceId();
}

}  // namespace

DeviceType ChannelDevice::GetDeviceType() {
  // Only Android is told apart; on other platforms the answer is UnKnown, not Ios or Window.
  const DeviceType type = platform::IsAndroid() ? DeviceType::Android : DeviceType::UnKnown;
  DebugLog::Log("[BaseSdk] GetDeviceType result：" + engine::EnumName(type));
  return type;
}

NetworkType ChannelDevice::GetNetworkType() {
  // NO means offline, while UnKnown below means online by a connection of unknown kind. A caller
  // that treats UnKnown as offline would shut out connected players. The offline answer is not
  // logged.
  if (!platform::IsNetworkReachable()) return NetworkType::NO;
  DebugLog::Log("[BaseSdk] GetNetworkType result：" + engine::EnumName(NetworkType::UnKnown));
  return NetworkType::UnKnown;
}

// These ids are all the same device id by default. A channel with real accounts has to override
// each one it can tell apart, as changing one leaves the others on the device id.
std::string ChannelDevice::GetSDKUserID() { return AnswerDeviceId(__func__); }
std::string ChannelDevice::GetSdkUID() { return AnswerDeviceId(__func__); }
std::string ChannelDevice::GetDeviceUniqueID() { return AnswerDeviceId(__func__); }
// Fills in GAID alone and leaves the other fields at their defaults. The default always holds a
// record; an empty optional can come only from an override.
std::optional<DeviceInfo> ChannelDevice::GetDeviceInfo() { return DeviceInfo{.GAID = AnswerDeviceId(__func__)}; }

engine::Vec2 ChannelDevice::GetMiniGameScreenSize() {
  const engine::Vec2 size = platform::ScreenSize();
  defaults::Note(__func__, "result：", size.x, size.y);
  return size;
}

// The engine's window has no notch: all of it is safe.
engine::Rect ChannelDevice::GetSafeArea() {
  engine::Rect area{{0, 0}, platform::ScreenSize()};
  defaults::Note(__func__, "result：", area.min.x, area.min.y, area.Size().x, area.Size().y);
  return area;
}

std::vector<std::string> ChannelDevice::GetAndroidAssetsFiles(const std::string& dir) {
  // The chain below goes through the Android activity and its Java classes, so it must not be
  // reached elsewhere.
  if (!platform::IsAndroid()) return {};
  return engine::java::CurrentActivity()
      .CallForObject("getApplicationContext", "android.content.Context")
      .CallForObject("getAssets", "android.content.res.AssetManager")
      .Call<engine::java::Texts>("list", {dir});
}

std::vector<std::string> ChannelDevice::GetAAAndroidBundleFiles() {
  std::vector<std::string> bundles;
  for (const std::string& entry : GetAndroidAssetsFiles("aa/Android")) {
    std::string name = std::filesystem::path(entry).filename();
    // Keeps the first of equal names, in the order listed: "x/a.bundle", "y/a.bundle" and
    // "catalog.json" give just "a.bundle". The check for repeats looks through the whole result
    // each time, which suits a short list.
    if (name.ends_with(".bundle") && std::ranges::count(bundles, name) == 0) bundles.push_back(std::move(name));
  }
  return bundles;
}

int ChannelDevice::ShowToast(const std::string& text, bool /*blocksRaycasts*/, float duration) {
  DebugLog::Log(fmt::format("[BaseSdk] ShowToast text:{} duration:{}", text, duration));
  // `blocksRaycasts` has no effect here; the id comes from ToastGUI.
  return ToastGUI::Instance().ShowToast(text, duration);
}

void ChannelDevice::Exit() {
  // Noted before quitting, because code after Quit may not get to run.
  defaults::Note(__func__, "quits the application");
  platform::Quit();
}

}  // namespace Vemlo
