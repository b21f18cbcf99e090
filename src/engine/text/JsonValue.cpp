/*
 * Gives typed access to what a JsonValue holds. The As methods end in Expect, which returns a
 * reference into the value itself or throws an error naming the wanted and the found kind. Lookups
 * by key do not throw but yield a null value.
 */
#include "engine/text/JsonValue.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/text/Parse.h"

namespace engine {

// Widening 0.1f directly would give 0.10000000149011612. Its shortest text, "0.1", is parsed as a
// double instead. ParseDouble refuses infinity and NaN, so those are widened as they are.
JsonValue::JsonValue(float number) : value(ParseDouble(fmt::to_string(number)).value_or(number)) {}

std::string JsonValue::ToText() const { return If<std::string>() ? AsText() : ToJson(); }

template <class T>
const T& JsonValue::Expect(std::string_view wanted) const {
  // The names must stay in the order of the variant's alternatives, because index() picks one.
  static constexpr std::array kinds = {"null", "a flag", "an integer", "a number", "a text", "an array", "an object"};
  if (const T* held = If<T>()) return *held;
  throw JsonError(fmt::format("expected {}, found {}", wanted, kinds[value.index()]));
}

bool JsonValue::AsBool() const { return Expect<bool>("a flag"); }

int64_t JsonValue::AsInteger() const {
  // Up to 2^53 a double holds each whole number exactly. So 3.0 is returned as 3, while 3.5 and
  // infinity go on to Expect and throw.
  constexpr double largestExact = 0x1p53;
  const double* number = If<double>();
  if (number && std::trunc(*number) == *number && std::abs(*number) <= largestExact) {
    return static_cast<int64_t>(*number);
  }
  return Expect<int64_t>("an integer");
}

double JsonValue::AsNumber() const {
  return If<int64_t>() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& JsonValue::AsText() const { return Expect<std::string>("a text"); }
const JsonArray& JsonValue::AsArray() const { return Expect<JsonArray>("an array"); }
const JsonObject& JsonValue::AsObject() const { return Expect<JsonObject>("an object"); }

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // Static, so that the reference outlives the call and lookups can be chained: value["a"]["b"] is
  // null when there is no "a".
  static const JsonValue missing;
  const JsonValue* member = If<JsonObject>() ? AsObject().Find(key) : nullptr;
  return member ? *member : missing;
}

bool JsonValue::operator==(const JsonValue& other) const { return value == other.value; }

}  // namespace engine
