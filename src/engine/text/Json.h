#pragma once

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/text/JsonValue.h"
#include "engine/text/Parse.h"

// Records as JSON. A record lists its members once, in the order in which they are written:
//
//   struct Score {
//     void Describe(engine::JsonFields& json) { json("name", name)("best_times", bestTimes); }
//     std::string name;
//     std::vector<float> bestTimes;
//   };
//
//   std::string text = engine::ToJson(score);
//   Score score = engine::FromJson<Score>(text);  // Throws a JsonError.
//
// Members may be flags, numbers, enums (as integers), texts, records, JsonValue, and vectors, arrays, optionals, shared
// pointers and maps of those. A map's key is a text, an integer or an enum (written by name, read by name or number).
//
// Unknown members are ignored and missing ones keep their default. A list or map that is read replaces the default.
// Null reads as a new, empty value, but is the wrong type for a flag or a number; to tell a null record from an empty
// one, read a std::optional of it. A header that only declares Describe needs no more than `class JsonFields;`.
namespace engine {

// How one type is written and read. Specialise it for a type that is neither listed above nor a record.
template <class T>
struct JsonCodec;

template <class T>
JsonValue ToJsonValue(const T& value) {
  if constexpr (requires { JsonCodec<T>::Write(value); }) {
    return JsonCodec<T>::Write(value);
  } else {
    return JsonValue(value);
  }
}

template <class T>
T FromJsonValue(const JsonValue& json) {
  if constexpr (!std::is_scalar_v<T>) {
    if (json.IsNull()) return T{};
  }
  return JsonCodec<T>::Read(json);
}

template <class T>
std::string ToJson(const T& value) {
  return ToJsonValue(value).ToJson();
}

template <class T>
T FromJson(std::string_view json) {
  return FromJsonValue<T>(JsonValue::Parse(json));
}

// What a record's Describe is given: each call writes one member, or reads it.
class JsonFields {
 public:
  template <class T>
  JsonFields& operator()(std::string_view key, T& member) {
    try {
      if (!source) {
        written.Add(std::string(key), ToJsonValue(member));
      } else if (const JsonValue* json = source->Find(key)) {
        member = FromJsonValue<T>(*json);
      }
    } catch (const JsonError& error) {
      throw JsonError(std::string(key) + ": " + error.what(), error.where);
    }
    return *this;
  }

 private:
  template <class T>
  friend struct JsonCodec;

  const JsonObject* source = nullptr;
  JsonObject written;
};

template <class Record>
  requires requires(Record record, JsonFields json) { record.Describe(json); }
struct JsonCodec<Record> {
  static JsonValue Write(const Record& record) {
    JsonFields fields;
    const_cast<Record&>(record).Describe(fields);  // Writing changes no member.
    return std::move(fields.written);
  }
  static Record Read(const JsonValue& json) {
    JsonFields fields;
    fields.source = &json.AsObject();
    Record record{};
    record.Describe(fields);
    return record;
  }
};

template <>
struct JsonCodec<JsonValue> {
  static JsonValue Read(const JsonValue& json) { return json; }
};

template <>
struct JsonCodec<std::string> {
  static std::string Read(const JsonValue& json) { return json.AsText(); }
};

template <class Number>
  requires std::is_arithmetic_v<Number>
struct JsonCodec<Number> {
  static Number Read(const JsonValue& json) {
    if constexpr (std::same_as<Number, bool>) {
      return json.AsBool();
    } else if constexpr (std::integral<Number>) {
      if (std::in_range<Number>(json.AsInteger())) return static_cast<Number>(json.AsInteger());
    } else {
      if (const auto number = static_cast<Number>(json.AsNumber()); std::isfinite(number)) return number;
    }
    throw JsonError(json.ToJson() + " is out of range");
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonCodec<E> {
  static JsonValue Write(E value) { return static_cast<std::underlying_type_t<E>>(value); }
  static E Read(const JsonValue& json) { return static_cast<E>(FromJsonValue<std::underlying_type_t<E>>(json)); }
};

namespace detail {

template <class Holder>
struct NullableJsonCodec {
  static JsonValue Write(const Holder& holder) { return holder ? ToJsonValue(*holder) : JsonValue(); }
};

template <class List>
struct ListJsonCodec {
  static JsonValue Write(const List& list) {
    JsonArray array;
    for (const typename List::value_type& element : list) array.push_back(ToJsonValue(element));
    return array;
  }
};

template <class Map, class Key, class Value>
struct MapJsonCodec {
  static JsonValue Write(const Map& map) {
    JsonObject object;
    for (const auto& [key, value] : map) object.Add(WriteKey(key), ToJsonValue(value));
    return object;
  }
  static Map Read(const JsonValue& json) {
    Map map;
    for (const auto& [key, value] : json.AsObject()) map[ReadKey(key)] = FromJsonValue<Value>(value);
    return map;
  }

  static std::string WriteKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return EnumName(key);
    } else {
      return JsonValue(key).ToText();
    }
  }
  static Key ReadKey(const std::string& text) {
    if constexpr (std::is_enum_v<Key>) {
      if (const auto named = EnumFromName<Key>(text)) return *named;
    }
    const auto number = std::is_scalar_v<Key> ? ParseInt64(text) : std::nullopt;
    return FromJsonValue<Key>(number ? JsonValue(*number) : JsonValue(text));
  }
};

}  // namespace detail

template <class T>
struct JsonCodec<std::optional<T>> : detail::NullableJsonCodec<std::optional<T>> {
  static std::optional<T> Read(const JsonValue& json) { return FromJsonValue<T>(json); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> : detail::NullableJsonCodec<std::shared_ptr<T>> {
  static std::shared_ptr<T> Read(const JsonValue& json) { return std::make_shared<T>(FromJsonValue<T>(json)); }
};

template <class T>
struct JsonCodec<std::vector<T>> : detail::ListJsonCodec<std::vector<T>> {
  static std::vector<T> Read(const JsonValue& json) {
    std::vector<T> list;
    for (const JsonValue& element : json.AsArray()) list.push_back(FromJsonValue<T>(element));
    return list;
  }
};

template <class T, size_t Count>
struct JsonCodec<std::array<T, Count>> : detail::ListJsonCodec<std::array<T, Count>> {
  static std::array<T, Count> Read(const JsonValue& json) {
    const JsonArray& elements = json.AsArray();
    if (elements.size() != Count) throw JsonError("expected " + std::to_string(Count) + " elements");
    std::array<T, Count> array{};
    for (size_t i = 0; i < Count; ++i) array[i] = FromJsonValue<T>(elements[i]);
    return array;
  }
};

template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> : detail::MapJsonCodec<OrderedMap<Key, Value>, Key, Value> {};

template <class Key, class Value, class Less>
struct JsonCodec<std::map<Key, Value, Less>> : detail::MapJsonCodec<std::map<Key, Value, Less>, Key, Value> {};

}  // namespace engine
