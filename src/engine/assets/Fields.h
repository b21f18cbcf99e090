#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;
class SceneObject;

// While a subtree is copied: the twin of each object and component inside it.
class Twins {
 public:
  void Pair(const Tracked& original, Tracked& twin) { twins[&original] = &twin; }
  Tracked* Of(const Tracked* original) const {
    const auto found = twins.find(original);
    return found == twins.end() ? nullptr : found->second;
  }

 private:
  std::map<const Tracked*, Tracked*> twins;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

// How one type is read from data and, if it can hold references, pointed at the twins after a copy (`Remap`). `near`
// is the object that names are looked up from. Most types need no codec of their own: it is enough to have
// `void Describe(Fields&)` or `static T FromData(const DataNode&)`.
template <class T>
struct FieldCodec;

template <class T>
T Read(const DataNode& node, SceneObject* near = nullptr) {
  if constexpr (requires { T::FromData(node); }) {
    return T::FromData(node);
  } else {
    T value{};
    FieldCodec<T>::Read(node, value, near);
    return value;
  }
}

// The value under `key`, or the fallback when the map has none.
template <class T>
T ReadOr(const DataNode& map, std::string_view key, T fallback) {
  const DataNode* node = map.Find(key);
  return node ? Read<T>(*node) : fallback;
}

template <class T>
void RemapField(T& value, const Twins& twins) {
  if constexpr (requires { FieldCodec<T>::Remap(value, twins); }) FieldCodec<T>::Remap(value, twins);
}

// What a bound handler, an animation event or a message passes to an operation.
struct Message {
  std::string value;
  Handle<SceneObject> sender;
};

// Turns a message into an operation's argument: its value for plain types, its sender for references.
template <class T>
struct MessageArgument {
  static T From(const Message& message) {
    return Read<T>({.kind = DataNode::Kind::Text, .text = message.value, .file = "(message)"});
  }
};

// What a component or record shows to data. Its `Describe` lists each member once; from that list it is read from
// YAML, copied with its object, and animated by clips. What is not listed is not copied.
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* address;
    const std::type_info* type;
    void (*read)(const DataNode& node, void* address, SceneObject* near);
    void (*copy)(const void* from, void* to);
    void (*remap)(void* address, const Twins& twins);
  };
  using Operation = std::function<void(const Message&)>;

  template <Described T>
  static Fields Of(T& owner) {
    Fields fields;
    owner.Describe(fields);
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& member) {
    fields.push_back({name, &member, &typeid(T),
                      [](const DataNode& node, void* to, SceneObject* near) {
                        FieldCodec<T>::Read(node, *static_cast<T*>(to), near);
                      },
                      [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
                      [](void* address, const Twins& twins) { RemapField(*static_cast<T*>(address), twins); }});
  }

  // A method that data may call by name. It takes nothing, or one number, bool, enum or text, or a reference to the
  // sending object or one of its components.
  template <class Owner, class Class, class Result, class... Parameter>
    requires(sizeof...(Parameter) <= 1)
  void operator()(std::string_view name, Owner* owner, Result (Class::*method)(Parameter...)) {
    operations.emplace_back(name, [owner, method]([[maybe_unused]] const Message& message) {
      (owner->*method)(MessageArgument<std::remove_cvref_t<Parameter>>::From(message)...);
    });
  }

  const Field* Find(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

  // Fields that the map leaves out keep their values; a key that is no field is an error.
  void ReadAll(const DataNode& map, SceneObject* near) const;
  void CopyFrom(const Fields& original) const;
  void Remap(const Twins& twins) const;

 private:
  std::vector<Field> fields;
  std::vector<std::pair<std::string_view, Operation>> operations;
};

namespace detail {

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, int64_t& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, double& value);
void ReadPlain(const DataNode& node, std::string& value);
// A list of numbers, or one number for all of them.
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, Vec3& value);
void ReadPlain(const DataNode& node, Vec4& value);
// Euler angles.
void ReadPlain(const DataNode& node, Quat& value);
// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a], [colour, alpha], or {mix: [colour, colour], by: 0.3}.
void ReadPlain(const DataNode& node, Color& value);
// A member's name, in any case.
int ReadEnum(const DataNode& node, const std::vector<EnumMember>& members);

}  // namespace detail

template <class T>
struct FieldCodec {
  static void Read(const DataNode& node, T& value, SceneObject* near) {
    if constexpr (requires { T::FromData(node); }) {
      value = T::FromData(node);
    } else if constexpr (Described<T>) {
      Fields::Of(value).ReadAll(node, near);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(detail::ReadEnum(node, EnumMembers<T>()));
    } else {
      detail::ReadPlain(node, value);
    }
  }
  static void Remap(T& value, const Twins& twins)
    requires Described<T>
  {
    Fields::Of(value).Remap(twins);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const DataNode& node, std::vector<T>& list, SceneObject* near) {
    list.clear();
    for (const DataNode& item : node.Items()) list.push_back(engine::Read<T>(item, near));
  }
  static void Remap(std::vector<T>& list, const Twins& twins) {
    for (T& item : list) RemapField(item, twins);
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const DataNode& node, std::map<std::string, T>& map, SceneObject* near) {
    map.clear();
    for (const DataNode& entry : node.Entries()) map.emplace(entry.key, engine::Read<T>(entry, near));
  }
  static void Remap(std::map<std::string, T>& map, const Twins& twins) {
    for (auto& [key, value] : map) RemapField(value, twins);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const DataNode& node, std::optional<T>& value, SceneObject* near) {
    value = node.IsEmpty() ? std::nullopt : std::optional(engine::Read<T>(node, near));
  }
  static void Remap(std::optional<T>& value, const Twins& twins) {
    if (value) RemapField(*value, twins);
  }
};

}  // namespace engine
