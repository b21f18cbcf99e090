#pragma once

#include "engine/platform/DeviceId.h"
#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The facade's way to the device and to the web.
class FacadeDevice : protected virtual ChannelLink {
 public:
  DeviceType GetDeviceType() { return Forward(&BaseSdk::GetDeviceType); }
  NetworkType GetNetworkType() { return sdk ? sdk->GetNetworkType() : NetworkType::UnKnown; }
  std::string GetNetWorkCountryIso() { return Forward(&BaseSdk::GetNetWorkCountryIso); }

  // The device's own identifier stands in for one that the channel does not know.
  std::string GetSDKUserID() { return OrDeviceId(Forward(&BaseSdk::GetSDKUserID)); }
  std::string GetSdkUID() { return OrDeviceId(Forward(&BaseSdk::GetSdkUID)); }
  std::string GetDeviceUniqueID() { return OrDeviceId(Forward(&BaseSdk::GetDeviceUniqueID)); }
  std::optional<DeviceInfo> GetDeviceInfo() {
    return sdk ? sdk->GetDeviceInfo() : DeviceInfo{.GAID = GetDeviceUniqueID(), .gaid = GetDeviceUniqueID()};
  }

  engine::Vec2 GetMiniGameScreenSize() { return ChannelOrBase().GetMiniGameScreenSize(); }
  engine::Rect GetSafeArea() { return ChannelOrBase().GetSafeArea(); }

  std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir) {
    return ChannelOrBase().GetAndroidAssetsFiles(dir);
  }
  std::vector<std::string> GetAAAndroidBundleFiles() { return ChannelOrBase().GetAAAndroidBundleFiles(); }

  void OpenWifiSettings() { ChannelOrBase().OpenWifiSettings(); }
  void OpenPhoneSettings() { ChannelOrBase().OpenPhoneSettings(); }
  void PhoneVibrate(const std::string& type) {
    FireAndForget(__func__, [&] { Forward(&BaseSdk::PhoneVibrate, type); });
  }

  void PlayMiniGameBgm(const std::string& url) { Forward(&BaseSdk::PlayMiniGameBgm, url); }
  void StopMiniGameBgm() { Forward(&BaseSdk::StopMiniGameBgm); }

  int ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    return ChannelOrBase().ShowToast(text, blocksRaycasts, duration);
  }

  bool IsSupportExitRetention() { return Forward(&BaseSdk::IsSupportExitRetention); }
  void PopUpExitRetention() { Forward(&BaseSdk::PopUpExitRetention); }
  bool HasExit() { return Forward(&BaseSdk::HasExit); }
  void Exit() { Forward(&BaseSdk::Exit); }

  void InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent(isPause); }
  static inline engine::Event<bool> OnIOSPauseGameEvent;

  // The web. A time-out of 0 or less is the longest that the engine lets a request take.

  void HttpGet(const std::string& url, Answer<HttpGetSuccessResult> success, Failure fail,
               const RequestHeaders& header = {}, int timeOut = 0) {
    ChannelOrBase().HttpGet(url, success, fail, header, timeOut);
  }
  void HttpPost(const std::string& url, const std::string& data, Answer<HttpPostSuccessResult> success, Failure fail,
                const RequestHeaders& header = {}, int timeOut = 0) {
    ChannelOrBase().HttpPost(url, data, success, fail, header, timeOut);
  }
  bool IsSeaApp() { return ChannelOrBase().IsSeaApp(); }
  void GetNTP(Answer<int64_t> success, Failure fail) { ChannelOrBase().GetNTP(success, fail); }
  void GetIp(Answer<std::string> success, Failure fail) { ChannelOrBase().GetIp(success, fail); }
  void GetArea(Answer<AreaData> success, Failure fail) { ChannelOrBase().GetArea(success, fail); }

 private:
  static std::string OrDeviceId(std::string id) { return id.empty() ? engine::platform::DeviceId() : id; }
};

}  // namespace Vemlo
