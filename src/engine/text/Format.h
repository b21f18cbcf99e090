#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A number or a text for a format text.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}

  bool operator==(const FormatArgument&) const = default;

  std::variant<int64_t, float, double, std::string> value;
  std::string name;  // Empty unless it was made by Named.
};
using FormatArguments = std::vector<FormatArgument>;

inline FormatArgument Named(std::string name, FormatArgument argument) {
  argument.name = std::move(name);
  return argument;
}

// Fills in a text that is only known at run time, such as a translation.
//
//   {0}, {count}   by position or by name; a float in its shortest form
//   {0:D2}         a whole number of at least two digits
//   {0:F2}         two decimals; halves go away from zero, and there is no "-0.00"
//   {0:C2}         the same as money: -$1,234.50
//   {{ and }}      the braces themselves
//
// Throws an Error for a place that has no argument, or is malformed.
std::string FormatWith(std::string_view text, const FormatArguments& arguments);

template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
  return FormatWith(text, {FormatArgument(arguments)...});
}

// As {0} writes it.
std::string ToText(const FormatArgument& argument);

}  // namespace engine
