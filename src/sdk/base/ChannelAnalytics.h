/*
 * Receives the game's analytics events and user properties, and by default only notes them with
 * their arguments. An event reaches it as a name, its KVItems and a level; a repeated key has
 * already thrown while the KVItems were being built. A channel with a real analytics service
 * overrides the methods that the facade calls, Track and TrackUserProperty above all.
 */
#pragma once

#include "sdk/analytics/KVItems.h"
#include "sdk/base/Defaults.h"

namespace Vemlo {

// A channel's analytics. By default events go no further than the debug log.
class ChannelAnalytics {
 public:
  virtual ~ChannelAnalytics() = default;

  virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    defaults::NotImplemented(__func__, eventName, items, level);
  }
  // SpecialEventName counts from 1, so GameReady is 3 and 0 names no event. An override that uses
  // the number as an index must allow for that.
  virtual void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
    defaults::NotImplemented(__func__, eventName, items, level);
  }
  virtual void TrackUserProperty(const KVItems& items) { defaults::NotImplemented(__func__, items); }
  virtual void UmaTrackEvent(const std::string& eventId) { defaults::NotImplemented(__func__, eventId); }
  // In C++ an override of one UmaTrackEvent hides the other from calls made through the channel's
  // own type. Calls through BaseSdk still find both.
  virtual void UmaTrackEvent(const std::string& eventId, const engine::JsonArray& keyValues) {
    defaults::NotImplemented(__func__, eventId, keyValues);
  }

  // The facade never calls these: it turns them into Track and TrackUserProperty.

  virtual void DotEvent(const std::string& eventName, const std::string& field, const engine::JsonValue& value,
                        EventLevel level) {
    defaults::NotImplemented(__func__, eventName, field, value, level);
  }
  virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                        const engine::JsonArray& keyValues) {
    // The level is logged last, as in the other methods, although here it comes before the values
    // in the parameters.
    defaults::NotImplemented(__func__, eventName, keyValues, level);
  }
  virtual void DoEventMultiple(const std::string& eventName, const engine::JsonArray& keyValues) {
    defaults::NotImplemented(__func__, eventName, keyValues);
  }
  virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    defaults::NotImplemented(__func__, eventName, items, level);
  }
  virtual void SetUserProperty(const engine::JsonArray& data) { defaults::NotImplemented(__func__, data); }
  virtual void SetUserProperty(const KVItems& items) { defaults::NotImplemented(__func__, items); }
};

}  // namespace Vemlo
