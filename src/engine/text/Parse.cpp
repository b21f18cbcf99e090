/*
 * Reads numbers, flags and lists out of text, with an empty optional instead of an exception for
 * what does not parse. The number functions share one template, which trims the text and then
 * insists on using up the rest. Trim returns a view into the caller's text and is valid no longer
 * than that, while Split copies its pieces.
 */
#include "engine/text/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus, so it is dropped. In "+-5" it stays, which makes the
  // text fail instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // This refuses a number out of range, such as 3000000000 for an int, leftovers as in "12px", and
  // the "inf" and "nan" that from_chars accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
  // When only spaces were given, nothing is left here; find_last_not_of returns npos, and npos + 1
  // wraps around to 0.
  return text.substr(0, text.find_last_not_of(spaces) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
    end = text.find(separator, start);
    // The last piece has end at npos. The count is then far too large, and substr cuts it to what
    // is there.
    pieces.emplace_back(text.substr(start, end - start));
  }
  return pieces;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace engine
