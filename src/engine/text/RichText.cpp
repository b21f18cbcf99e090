/*
 * Turns UTF-8 with tags into characters that each carry their own style. ParseRichText goes
 * through the text once from the front: a step either takes a whole tag, which changes the
 * OpenTags, or takes one character and gives it the style in force. DecodeUtf8 uses the same
 * decoder but knows no tags.
 */
#include "engine/text/RichText.h"

#include <bit>

#include "engine/text/Parse.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float largestSize = 500;

// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t replacement = 0xFFFD;
  // The text must not be empty. The first byte is removed before it is judged, so each call
  // shortens the text and the callers' loops end.
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, three for 0xE4. A single one marks a
  // continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  // The mask keeps the payload of the first byte, and each further byte adds six bits: E4 BD A0
  // gives 0x4, 0x13D and then 0x4F60.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : style(style) {}

  // False when it is not a tag.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // A flag and not a count, so one </b> ends any number of <b>.
      bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic = tag == "i";
    } else if (tag == "/size") {
      // A closing tag with nothing to close still counts as a tag and is not shown.
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      // Without a '=' find returns npos, npos + 1 is 0 and the value is the whole tag, which the
      // checks below then refuse.
      const std::string_view value = tag.substr(tag.find('=') + 1);
      return (tag.starts_with("size=") && PushSize(value)) || (tag.starts_with("color=") && PushColor(value));
    }
    return true;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, sizes.empty() ? style.size : sizes.back(), bold || style.bold, italic,
            colors.empty() ? std::nullopt : std::optional(colors.back())};
  }

 private:
  bool PushSize(std::string_view value) {
    const bool relative = value.ends_with('%');
    const auto number = ParseFloat(value.substr(0, value.size() - relative));
    // A percentage refers to the style's size, not to an enclosing tag: with a style of 36,
    // <size=80%> gives 28.8 even inside <size=40>.
    if (number) sizes.push_back(glm::clamp(relative ? style.size * *number / 100 : *number, 1.0f, largestSize));
    return number.has_value();
  }

  bool PushColor(std::string_view value) {
    const auto color = Color::Parse(value);
    if (color) colors.push_back(*color);
    return color.has_value();
  }

  const TextStyle& style;
  bool bold = false;
  bool italic = false;
  std::vector<float> sizes;
  std::vector<Color> colors;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCharacter(text);
  return codes;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(style);
  while (!text.empty()) {
    const size_t close = style.rich && text.front() == '<' ? text.find('>') : std::string_view::npos;
    // When the tag is refused, only the '<' is taken as a character and reading goes on right
    // after it. In "<<b>" the first '<' is shown and <b> still applies.
    if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      characters.push_back(tags.Style(TakeCharacter(text)));
    }
  }
  return characters;
}

}  // namespace engine
