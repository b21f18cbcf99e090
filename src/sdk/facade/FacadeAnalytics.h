#pragma once

#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The facade's analytics. An event is a name, its items and a level; every other form is turned into that.
class FacadeAnalytics : protected virtual ChannelLink {
 public:
  void Track(const std::string& eventName, const KVItems& items, EventLevel level);
  // One item. A null value counts as 1.
  void Track(const std::string& eventName, const std::string& field, const engine::JsonValue& value, EventLevel level) {
    Track(eventName, {{field, value.IsNull() ? 1 : value}}, level);
  }
  void DotEvent(const std::string& eventName, const std::string& field, const engine::JsonValue& value,
                EventLevel level) {
    Track(eventName, field, value, level);
  }
  void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    Track(eventName, items, level);
  }
  void DoEventMultiple(const std::string& eventName, const engine::JsonArray& keyValues) {
    DoEventMultipleWithLevel(eventName, EventLevel::Level_0, keyValues);
  }
  void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const engine::JsonArray& keyValues) {
    Track(eventName, ObjectsToKvItems(keyValues), level);
  }
  void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);
  void UmaTrackEvent(const std::string& eventId);
  void UmaTrackEvent(const std::string& eventId, const engine::JsonArray& keyValues);

  // User properties are sent only while this is true.
  static inline bool UserPropertyIsEnable = true;
  void TrackUserProperty(const KVItems& items);
  void TrackUserProperty(const std::string& property, const engine::JsonValue& value) {
    TrackUserProperty({{property, value}});
  }
  void SetUserProperty(const KVItems& items) { TrackUserProperty(items); }
  void SetUserProperty(const engine::JsonArray& keyValues);

  // From key, value, key, value. A null or empty key is skipped with its value, and so is a last key without one.
  static KVItems ObjectsToKvItems(const engine::JsonArray& keyValues);
};

}  // namespace Vemlo
