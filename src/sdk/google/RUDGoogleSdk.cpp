// The channel's start, its analytics, and what it knows of the device.

#include "sdk/google/RUDGoogleSdk.h"

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "sdk/KeptComponent.h"
#include "sdk/base/ChannelClasses.h"
#include "sdk/google/RUDGoogleCallback.h"
#include "sdk/google/Wire.h"

namespace Vemlo {

VEMLO_CHANNEL(RUDGoogleSdk);

namespace {

using engine::JsonObject;
using engine::JsonValue;
using engine::java::Text;

constexpr const char* NAME_ENGINE_TIME = "engine_time_since_start";
constexpr const char* NAME_TIME_STAMP_MS = "time_stamp_ms";

double GetTimeStampNow() { return static_cast<double>(engine::wallclock::UnixMilliseconds()); }

// The analytics service takes numbers and texts. An item without a value counts as 1.
JsonValue ToReportedValue(const JsonValue& value) {
  if (value.IsNull()) return 1;
  if (const double* number = value.If<double>()) return std::isfinite(*number) ? value : fmt::to_string(*number);
  return value.If<int64_t>() ? value : wire::TextForm(value);
}

JsonValue ToReportedItems(const KVItems& items) {
  JsonObject reported;
  for (const auto& [key, value] : items) reported.Add(key, ToReportedValue(value));
  return reported;
}

}  // namespace

void RUDGoogleSdk::Log(const std::string& text) { DebugLog::Log("[RUDGoogleSdk] " + text); }

void RUDGoogleSdk::OnCreate() {
  engine::log::Info("[RUDGoogleSdk] OnCreate");
  enginePlayerJava.emplace();

  Log(fmt::format("create {}", RUDGoogleCallback::objectName));
  CreateKeptComponent<RUDGoogleCallback>(RUDGoogleCallback::objectName)
      .Initialize({
          .loginResult = {this, &RUDGoogleSdk::OnLoginResult},
          .adResult = {this, &RUDGoogleSdk::OnAdResult},
          .snapshotResult = {this, &RUDGoogleSdk::OnSnapshotResult},
          .remoteConfigResult = {this, &RUDGoogleSdk::OnRemoteConfigResult},
          .requestAssetDeliveryResult = {this, &RUDGoogleSdk::OnFetchPadResult},
      });

  engine::log::Info("[RUDGoogleSdk] OnCreate Done!");
  TrackVemloSdkEvent("vemlo_sdk_on_create_done");
}

void RUDGoogleSdk::InitSdk(Action success, Action /*fail*/) {
  Log("InitSdk");
  TrackVemloSdkEvent("vemlo_sdk_init_sdk");
  success();
}

void RUDGoogleSdk::TrackVemloSdkEvent(const std::string& eventName) {
  const auto sinceStart = static_cast<float>(engine::time::RealNow());
  Track(eventName, {{NAME_ENGINE_TIME, sinceStart}, {NAME_TIME_STAMP_MS, GetTimeStampNow()}}, EventLevel::Level_10);
}

void RUDGoogleSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
  const JsonValue data = ToReportedItems(items);
  Log(fmt::format("Track，eventName:{0},items:{1},level:{2}", eventName, data.ToJson(), engine::EnumName(level)));
  const JsonObject event{{"eventName", eventName}, {"data", data}, {"level", static_cast<int>(level)}};
  Activity().Call("track", VemloJson::ToJson(event));
}

void RUDGoogleSdk::TrackUserProperty(const KVItems& items) {
  const std::string json = ToReportedItems(items).ToJson();
  Log("TrackUserProperty，items:" + json);
  Activity().Call("trackUserSet", json);
}

NetworkType RUDGoogleSdk::GetNetworkType() {
  using enum NetworkType;
  constexpr std::pair<std::string_view, NetworkType> types[] = {{"WIFI", WIFI}, {"5G", _5G}, {"4G", _4G},
                                                                {"3G", _3G},    {"2G", _2G}, {"NO", NO}};
  Log("GetNetworkType");
  const std::string answer = Activity().CallReturn<Text>("getNetworkType").value_or("");
  for (const auto& [name, type] : types) {
    if (engine::EqualsIgnoringCase(answer, name)) return type;
  }
  return UnKnown;
}

std::optional<DeviceInfo> RUDGoogleSdk::GetDeviceInfo() {
  Log("GetDeviceInfo...");
  return wire::Attempt([this] {
    const std::string json = Activity().CallReturn<Text>("getDeviceInfo").value_or("");
    Log("GetDeviceInfo " + DebugLog::Glimpse(json));
    auto info = VemloJson::FromJson<std::optional<DeviceInfo>>(json);
    if (info) info->GAID = info->gaid;
    return info;
  });
}

void RUDGoogleSdk::OpenWifiSettings() {
  DebugLog::Log("openWifiSettings is true");
  Activity().Call("openWifiSettings");
}

void RUDGoogleSdk::OpenPhoneSettings() {
  DebugLog::Log("openPhoneSettings is true");
  Activity().Call("openPhoneSettings");
}

void RUDGoogleSdk::PhoneVibrate(const std::string& type) {
  Log("PhoneVibrate is type:" + type);
  Activity().Call("phoneVibrate", type);
}

}  // namespace Vemlo
