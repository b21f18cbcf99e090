#include "sdk/facade/FacadeAnalytics.h"

namespace Vemlo {

void FacadeAnalytics::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
  FireAndForget(__func__, [&] { Forward(&BaseSdk::Track, eventName, items, level); });
}

void FacadeAnalytics::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
  FireAndForget(__func__, [&] { Forward(&BaseSdk::TrackSpecial, eventName, items, level); });
}

void FacadeAnalytics::UmaTrackEvent(const std::string& eventId) {
  FireAndForget(__func__, [&] {
    if (sdk) sdk->UmaTrackEvent(eventId);
  });
}

void FacadeAnalytics::UmaTrackEvent(const std::string& eventId, const engine::JsonArray& keyValues) {
  FireAndForget(__func__, [&] {
    if (sdk) sdk->UmaTrackEvent(eventId, keyValues);
  });
}

void FacadeAnalytics::TrackUserProperty(const KVItems& items) {
  if (!UserPropertyIsEnable) return DebugLog::Log("[VemloSdk] 用户属性开关已关闭，略过上报");
  FireAndForget(__func__, [&] { Forward(&BaseSdk::TrackUserProperty, items); });
}

void FacadeAnalytics::SetUserProperty(const engine::JsonArray& keyValues) {
  if (UserPropertyIsEnable) TrackUserProperty(ObjectsToKvItems(keyValues));
}

KVItems FacadeAnalytics::ObjectsToKvItems(const engine::JsonArray& keyValues) {
  KVItems items;
  for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
    const std::string key = keyValues[i].IsNull() ? "" : keyValues[i].ToText();
    if (!key.empty()) items.Add(key, keyValues[i + 1]);
  }
  return items;
}

}  // namespace Vemlo
