#include "sdk/google/RUDGoogleCallback.h"

#include "engine/text/Parse.h"
#include "sdk/DebugLog.h"
#include "sdk/VemloJson.h"
#include "sdk/google/Wire.h"

namespace Vemlo {
namespace {

using engine::JsonObject;

JsonObject ReadObject(const std::string& json) { return engine::JsonValue::Parse(json).AsObject(); }

std::string TextOrEmpty(const JsonObject& map, std::string_view key) {
  return RUDGoogleCallback::ParseToString(map, key).value_or("");
}

std::optional<RUDLoginResult> ReadLogin(const std::string& json) {
  if (json.empty()) return std::nullopt;
  const JsonObject map = ReadObject(json);
  return RUDLoginResult{.uid = TextOrEmpty(map, "userId"),
                        .name = RUDGoogleCallback::ParseToString(map, "username"),
                        .token = TextOrEmpty(map, "token")};
}

}  // namespace

void RUDGoogleCallback::Describe(engine::Fields& fields) {
  fields("OnLoginSuc", this, &RUDGoogleCallback::OnLoginSuc);
  fields("OnAdResult", this, &RUDGoogleCallback::OnAdResult);
  fields("OnSnapshotResult", this, &RUDGoogleCallback::OnSnapshotResult);
  fields("OnRemoteResult", this, &RUDGoogleCallback::OnRemoteResult);
  fields("OnPadResult", this, &RUDGoogleCallback::OnPadResult);
}

void RUDGoogleCallback::OnLoginSuc(const std::string& json) {
  DebugLog::Log("OnLoginSuc " + DebugLog::Glimpse(json));
  handlers.loginResult(wire::Attempt([&] { return ReadLogin(json); }));
}

void RUDGoogleCallback::OnAdResult(const std::string& json) {
  DebugLog::Log("OnAdResult " + DebugLog::Glimpse(json));
  try {
    const JsonObject map = ReadObject(json);
    handlers.adResult({TextOrEmpty(map, "eventType"), TextOrEmpty(map, "adType"), TextOrEmpty(map, "adId")});
  } catch (const std::exception& failure) {
    DebugLog::Log(std::string("OnAdResult  error :") + failure.what());
  }
}

void RUDGoogleCallback::OnSnapshotResult(const std::string& json) {
  DebugLog::Log("OnSnapshotResult " + DebugLog::Glimpse(json));
  try {
    const JsonObject map = ReadObject(json);
    handlers.snapshotResult({TextOrEmpty(map, "type"), TextOrEmpty(map, "code"), TextOrEmpty(map, "data")});
  } catch (const std::exception& failure) {
    wire::Print(failure);
    DebugLog::Log(std::string("OnSnapshotResult error: ") + failure.what());
  }
}

void RUDGoogleCallback::OnRemoteResult(const std::string& config) {
  DebugLog::Log("OnRemoteResult " + DebugLog::Glimpse(config));
  handlers.remoteConfigResult(config);
}

void RUDGoogleCallback::OnPadResult(const std::string& json) {
  DebugLog::Log("OnPadResult json: " + DebugLog::Glimpse(json));
  try {
    const JsonObject map = ReadObject(json);
    handlers.requestAssetDeliveryResult(TextOrEmpty(map, "code"), TextOrEmpty(map, "data"));
  } catch (const std::exception& failure) {
    DebugLog::Log(std::string("OnPadResult error: ") + failure.what());
  }
}

std::optional<std::string> RUDGoogleCallback::ParseToString(const JsonObject& map, std::string_view key) {
  const engine::JsonValue* value = map.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return wire::TextForm(*value);
}

int RUDGoogleCallback::ParseToInt(const JsonObject& map, std::string_view key) {
  const std::string text = ParseToString(map, key).value_or("0");
  if (const std::optional<int> number = engine::ParseInt(text)) return *number;
  throw engine::JsonError(text + " is not an integer");
}

}  // namespace Vemlo
