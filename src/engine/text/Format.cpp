/*
 * Fills the places of a run-time text with arguments. FormatWith scans the text, Filled picks the
 * argument for a place, and Styled applies the part after the colon. Numbers are styled from their
 * written digits, which Decimal rounds as text. A place that cannot be filled comes back as
 * nullopt, and FormatWith turns that into the Error.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Error.h"
#include "engine/text/Parse.h"

namespace engine {
namespace {

constexpr int mostDigits = 99;

// A number as the decimal digits of its shortest form, so that 2.675f rounds as it reads and not as it is stored.
class Decimal {
 public:
  // Expects digits without an exponent, as Written gives them. "-2.675" becomes negative, digits
  // "2675" and 3 decimals; without a point there are 0 decimals.
  explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
    if (negative) text.remove_prefix(1);
    const size_t point = std::min(text.find('.'), text.size());
    digits = text.substr(0, point);
    if (point < text.size()) digits += text.substr(point + 1);
    decimals = digits.size() - point;
  }

  // Only the first dropped digit decides: 2.675 to two places keeps "267", sees the 5 and gives
  // 2.68. Missing places are filled with zeros. The sign plays no part, so halves go away from
  // zero.
  void Round(size_t wanted) {
    const size_t kept = WholeDigits() + wanted;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    decimals = wanted;
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // 9.99 to one place leaves "00" and a carry, hence "100", read as 10.0 because the whole part
    // is counted from the end.
    if (carry) digits.insert(0, "1");
  }

  // Ask after Round: -0.001 to two places has only zeros left and loses its minus.
  std::string Sign() const { return negative && digits.find_first_not_of('0') != std::string::npos ? "-" : ""; }
  std::string Whole() const { return digits.substr(0, WholeDigits()); }
  std::string Fraction() const { return decimals ? "." + digits.substr(WholeDigits()) : ""; }

 private:
  size_t WholeDigits() const { return digits.size() - decimals; }

  bool negative;
  std::string digits;
  size_t decimals;
};

std::string Written(const std::string& text) { return text; }
std::string Written(int64_t number) { return std::to_string(number); }
std::string Written(std::floating_point auto number) {
  std::array<char, 400> buffer;  // The longest double without an exponent.
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

std::string InThousands(std::string digits) {
  // Goes from the right, so that a comma does not shift the places still to come: 1234567,
  // 1234,567, 1,234,567. The cast lets short numbers go below zero and skip the loop.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::optional<std::string> Styled(const FormatArgument& argument, std::string_view style) {
  const std::string plain = ToText(argument);
  // A text ignores its style, even a malformed one.
  if (style.empty() || std::holds_alternative<std::string>(argument.value) || !ParseDouble(plain)) return plain;

  const std::optional<int> count = style.size() == 1 ? 2 : ParseInt(style.substr(1));
  if (!count || *count < 0 || *count > mostDigits) return std::nullopt;
  const int letter = std::toupper(static_cast<unsigned char>(style[0]));
  Decimal number(plain);
  // For D the count is a least width and not a number of decimals, so 2.5 becomes 3, and with D2
  // "03".
  number.Round(letter == 'D' ? 0 : *count);
  switch (letter) {
    case 'D': return fmt::format("{}{:0>{}}", number.Sign(), number.Whole(), style.size() == 1 ? 1 : *count);
    case 'F': return number.Sign() + number.Whole() + number.Fraction();
    case 'C': return number.Sign() + "$" + InThousands(number.Whole()) + number.Fraction();
    default: return std::nullopt;
  }
}

// `place` is what stands between the braces.
std::optional<std::string> Filled(std::string_view place, const FormatArguments& arguments) {
  const size_t colon = place.find(':');
  const std::string_view name = place.substr(0, colon);
  // A number is taken as a position before names are tried. An unknown name gives the size of the
  // list, and a negative position wraps to a huge one, so the range check refuses both.
  const size_t index =
      ParseInt(name).value_or(std::ranges::find(arguments, name, &FormatArgument::name) - arguments.begin());
  // Unnamed arguments have an empty name, so without the first test "{}" would match one of them.
  if (name.empty() || index >= arguments.size()) return std::nullopt;
  return Styled(arguments[index], colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string ToText(const FormatArgument& argument) {
  return std::visit([](const auto& value) { return Written(value); }, argument.value);
}

std::string FormatWith(std::string_view text, const FormatArguments& arguments) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Adds one brace and steps over its twin.
      result += text[at++];
    } else if (rest.starts_with('{')) {
      const size_t end = rest.find('}');
      const auto filled = end == std::string_view::npos ? std::nullopt : Filled(rest.substr(1, end - 1), arguments);
      if (!filled) throw Error(fmt::format("Cannot fill in '{}}}' of \"{}\"", rest.substr(0, end), text));
      result += *filled;
      // Stops on the closing brace, which the loop's own step then passes.
      at += end;
    } else {
      result += text[at];
    }
  }
  return result;
}

}  // namespace engine
