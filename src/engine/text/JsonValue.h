#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/OrderedMap.h"

namespace engine {

// Text that is not JSON, a value of the wrong type, or a number that JSON cannot hold.
class JsonError : public Error {
 public:
  using Error::Error;
};

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<std::string, JsonValue>;

// Any JSON value, for data without a fixed record. Json.h turns records into these and back.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(std::same_as<bool> auto flag) : value(flag) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  JsonValue(Integer number) : value(static_cast<int64_t>(number)) {}
  JsonValue(float number);  // 0.1f becomes 0.1.
  JsonValue(double number) : value(number) {}
  JsonValue(const char* text) : value(std::string(text)) {}
  JsonValue(std::string_view text) : value(std::string(text)) {}
  JsonValue(std::string text) : value(std::move(text)) {}
  JsonValue(JsonArray array) : value(std::move(array)) {}
  JsonValue(JsonObject object) : value(std::move(object)) {}

  // Safe on hostile text: whatever is malformed or nested absurdly deep throws a JsonError.
  static JsonValue Parse(std::string_view json);
  // Compact. Bytes that are not UTF-8 become U+FFFD; a number that is not finite throws.
  std::string ToJson() const;
  // A text as it stands, anything else as JSON.
  std::string ToText() const;

  bool IsNull() const { return value.index() == 0; }
  // Null unless the value is exactly this one of bool, int64_t, double, std::string, JsonArray and JsonObject.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value);
  }

  // Each throws on another type. Numbers convert where nothing is lost.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const JsonArray& AsArray() const;
  const JsonObject& AsObject() const;

  // An object's member; a null value when there is no such member or this is no object.
  const JsonValue& operator[](std::string_view key) const;

  bool operator==(const JsonValue& other) const;

 private:
  template <class T>
  const T& Expect(std::string_view wanted) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, JsonArray, JsonObject> value;
};

}  // namespace engine
