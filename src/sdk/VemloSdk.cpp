/*
 * Gives the game one facade over the channel's SDK, created on the first call to Instance and kept
 * across scene loads. Init builds the implementation bound to the channel, or DemoSdk where none
 * is bound, and goes on without one if building throws. The config requests answer later through
 * callbacks and hand over an empty value on failure.
 */
#include "sdk/VemloSdk.h"

#include <algorithm>
#include <cctype>

#include "engine/core/WallClock.h"
#include "sdk/KeptComponent.h"
#include "sdk/channel/DemoSdk.h"
#include "sdk/config/AppConfig.h"
#include "sdk/handlers/ActionHandler.h"

namespace Vemlo {
namespace {

engine::Handle<VemloSdk> instance;

// The time in the query keeps caches from answering.
std::string GetUrl(const std::string& url) { return fmt::format("{}?={}", url, engine::wallclock::UnixSeconds()); }

}  // namespace

VemloSdk& VemloSdk::Instance() {
  if (!instance) {
    // Stored before Init runs, because code called from there may ask for Instance, which would
    // otherwise create a second facade.
    instance = CreateKeptComponent<VemloSdk>("VemloSdk");
    instance->Init();
  }
  return *instance;
}

bool VemloSdk::HasInstance() { return static_cast<bool>(instance); }
// Drops the handle without destroying the object here. The next call to Instance creates a new
// one.
void VemloSdk::SetInstanceNull() { instance = nullptr; }

AppChannel VemloSdk::Channel() { return AppConfig::CHANNEL(); }

void VemloSdk::Init() {
  StartLocalServerIfUsed();
  engine::log::Info("[VemloSdk] Channel:" + engine::EnumName(Channel()));
  // Comes before the channel is built, so that its creation can already write to the SDK's log.
  TryOpenDebugMode();
  try {
    BuildSdkInstance();
  } catch (const std::exception& error) {
    sdk.reset();  // Before the log line, whose listeners report through the facade.
    engine::log::Error(fmt::format("[VemloSdk] Going on without a channel: {}", error.what()));
  }
}

void VemloSdk::BuildSdkInstance() {
  if (const SDKBindingItem* binding = FindSdkBinding(Channel())) {
    engine::log::Info(fmt::format("[VEMLO_ENGINE_TOOL] 构建sdk实例 {}", binding->ClassFullName));
    sdk = CreateInstance<BaseSdk>(std::string(binding->ClassFullName));
  } else {
    engine::log::Error(fmt::format("未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", engine::EnumName(Channel())));
    sdk = std::make_unique<DemoSdk>();
  }
  // Runs inside Init's try as well, so an exception from here also discards the instance just
  // built.
  sdk->OnCreate();
}

std::string VemloSdk::GetVersionCode() {
  const SDKBindingItem* binding = FindSdkBinding(Channel());
  std::string buildType = engine::EnumName(AppConfig::BUILD_TYPE());
  // Taken as unsigned char, since tolower is undefined for negative values.
  std::ranges::transform(buildType, buildType.begin(), [](unsigned char letter) { return std::tolower(letter); });

  std::string code = fmt::format("{}.{}_{}_{}", AppConfig::VERSION(), AppConfig::BUILD_DATE_TIME(),
                                 binding ? binding->Abbreviation : "unknown", buildType);
  Log("[SDK调用成功] GetVersionCode result：" + code);
  return code;
}

void VemloSdk::RequestRemoteConfig(Answer<std::string> complete, float timeOut) {
  // Shared by the channel's answer and the time-out, whose closures keep it alive after this
  // method returns.
  const auto handler = std::make_shared<ActionHandler<std::string>>(std::move(complete));
  // When the channel fails to ask, the time-out still answers the caller, who waits for it.
  FireAndForget(__func__, [&] {
    ChannelOrBase().RequestRemoteConfig([handler](const std::string& text) { handler->Invoke(text, true); });
  });
  WaitTo(timeOut, [handler] { handler->Invoke("", true); });
}

void VemloSdk::LoadCdnConfig(const std::string& url, Answer<VemloJsonObject> complete, int timeOut) {
  const auto onResponse = [complete](const engine::http::Response& response) {
    // A failed request, a body that is not a JSON object and null all give the caller an empty
    // object, so it cannot tell them from an empty config.
    const auto config = response.IsOk() ? TryFromJson<VemloJsonObject>(response.body) : std::nullopt;
    Log(config ? "load config done" : "load config error");
    complete(config.value_or(VemloJsonObject()));
  };
  engine::http::Send({.url = GetUrl(url), .timeOutSeconds = static_cast<double>(timeOut)}, {this, onResponse});
}

void VemloSdk::WaitTo(float time, Action callback) { CallLater("WaitTo", time, std::move(callback)); }

void VemloSdk::StartDelayedCallback(float delay, Action callback) {
  // Refused at once, instead of after the delay.
  if (!callback) return Log("Callback is null. No action will be executed.");
  WaitTo(delay, std::move(callback));
}

}  // namespace Vemlo
