#pragma once

#include "engine/core/Math.h"
#include "sdk/base/Defaults.h"
#include "sdk/records/DeviceRecords.h"

namespace Vemlo {

enum class NetworkType { WIFI, _5G, _4G, _3G, _2G, NO, UnKnown };
enum class DeviceType { UnKnown, Window, Android, Ios, Mac, Devtools };

// The device, as a channel sees it. By default it tells what the engine knows.
class ChannelDevice {
 public:
  virtual ~ChannelDevice() = default;

  virtual DeviceType GetDeviceType();
  virtual NetworkType GetNetworkType();
  virtual std::string GetNetWorkCountryIso() { return defaults::Result(__func__, "unknown"); }

  virtual std::string GetSDKUserID();
  virtual std::string GetSdkUID();
  virtual std::string GetDeviceUniqueID();
  // Nothing when the channel could not find out.
  virtual std::optional<DeviceInfo> GetDeviceInfo();

  // In pixels.
  virtual engine::Vec2 GetMiniGameScreenSize();
  virtual engine::Rect GetSafeArea();

  // The names in a folder of the Android package. Empty anywhere else.
  virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
  virtual std::vector<std::string> GetAAAndroidBundleFiles();

  virtual void OpenWifiSettings() { defaults::Nothing(__func__); }
  virtual void OpenPhoneSettings() { defaults::Nothing(__func__); }
  // The game passes milliseconds as text.
  virtual void PhoneVibrate(const std::string& type) { defaults::Nothing("Vibrate", type); }

  virtual void PlayMiniGameBgm(const std::string& url) { defaults::Nothing(__func__, url); }
  virtual void StopMiniGameBgm() { defaults::Nothing(__func__); }

  // Answers the toast's id.
  virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);

  virtual bool IsSupportExitRetention() { return defaults::No(__func__); }
  virtual void PopUpExitRetention() { defaults::Nothing(__func__); }
  virtual bool HasExit() { return defaults::Result(__func__, true); }
  virtual void Exit();
};

}  // namespace Vemlo
