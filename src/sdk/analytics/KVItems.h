#pragma once

#include "sdk/VemloJson.h"

namespace Vemlo {

enum class EventLevel {
  Level_0,
  Level_1,
  Level_2,
  Level_3,
  Level_4,
  Level_5,
  Level_6,
  Level_7,
  Level_8,
  Level_9,
  Level_10
};

enum class SpecialEventName { ShareAction = 1, TutorialFinish, GameReady, ClickVideo };

// The named values of one analytics event, in the order of adding: {{"scene", "shop"}, {"day", 3}}. A repeated key
// is an error.
class KVItems : public engine::JsonObject {
 public:
  KVItems() = default;
  explicit KVItems(engine::JsonObject items) : OrderedMap(std::move(items)) {}
  KVItems(std::initializer_list<Entry> items) {
    for (const auto& [key, value] : items) Add(key, value);
  }

  void Add(const std::string& key, engine::JsonValue value) {
    if (!OrderedMap::Add(key, std::move(value))) throw engine::Error("KVItems already has the key " + key);
  }
};

}  // namespace Vemlo

template <>
struct engine::JsonCodec<Vemlo::KVItems> {
  static JsonValue Write(const JsonObject& items) { return items; }
};
