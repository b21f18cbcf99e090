#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The names of an `enum class`'s members, both ways, with nothing to declare: the compiler is asked to print every
// value in a range. An enum with members outside that range specialises this.
struct EnumRange {
  int least = -1;
  int most = 63;
};
template <class E>
inline constexpr EnumRange enumRange;

struct EnumMember {
  int value;
  std::string_view name;
};

namespace detail {

std::vector<EnumMember> ReadEnumMembers(std::string_view printed, int firstValue);

template <auto... Values>
const char* PrintValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* PrintRange(std::integer_sequence<int, Offsets...>) {
  return PrintValues<static_cast<E>(enumRange<E>.least + Offsets)...>();
}

}  // namespace detail

// In rising order of value.
template <class E>
  requires std::is_enum_v<E>
const std::vector<EnumMember>& EnumMembers() {
  constexpr EnumRange range = enumRange<E>;
  static const auto members = detail::ReadEnumMembers(
      detail::PrintRange<E>(std::make_integer_sequence<int, range.most - range.least + 1>()), range.least);
  return members;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
  return values;
}

// The member's name, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace engine
