#pragma once

#include "engine/text/Json.h"

// The SDK's names for the engine's JSON.
namespace Vemlo {

namespace VemloJson {
using engine::FromJson;
using engine::ToJson;
}  // namespace VemloJson

template <class T>
std::string ToVemloJson(const T& value) {
  return VemloJson::ToJson(value);
}

// An object that is read without a fixed record.
class VemloJsonObject : public engine::JsonObject {
 public:
  using OrderedMap::OrderedMap;
  VemloJsonObject(engine::JsonObject members) : OrderedMap(std::move(members)) {}

  static VemloJsonObject FromJson(std::string_view json) { return VemloJson::FromJson<engine::JsonObject>(json); }
  std::string ToJson() const { return VemloJson::ToJson<engine::JsonObject>(*this); }
};

// Nothing for text that does not fit T, and for null.
template <class T>
std::optional<T> TryFromJson(std::string_view json) {
  try {
    return VemloJson::FromJson<std::optional<T>>(json);
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace Vemlo

template <>
struct engine::JsonCodec<Vemlo::VemloJsonObject> : JsonCodec<JsonObject> {};
