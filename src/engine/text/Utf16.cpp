/*
 * Converts between UTF-8 and UTF-16, going through whole code points in both directions. ToUtf16
 * takes them from DecodeUtf8 and splits the large ones into surrogates; FromUtf16 joins surrogates
 * and writes the bytes itself. Surrogates without a partner become U+FFFD instead of raising an
 * error.
 */
#include "engine/text/Utf16.h"

#include "engine/text/RichText.h"

namespace engine {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCode = 0x10FFFF;

// A code from `firstPaired` on takes two units, a high and a low surrogate, with ten of its bits in each.
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogatesOfAKind = 1 << 10;

// The subtraction is unsigned: a code below the range wraps to a huge number, so one comparison
// checks both ends.
bool IsAmong(char32_t surrogates, char32_t code) { return code - surrogates < surrogatesOfAKind; }

char32_t OrReplacement(char32_t code) {
  return code > lastCode || IsAmong(highSurrogates, code) || IsAmong(lowSurrogates, code) ? replacement : code;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Each comparison counts as 0 or 1. For 0x4F60 two are true, so the lead byte 0xE4 is followed
  // by 0xBD and 0xA0.
  int following = (code >= 0x80) + (code >= 0x800) + (code >= firstPaired);
  text += static_cast<char>(leadMarks[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t decoded : DecodeUtf8(text)) {
    if (const char32_t code = OrReplacement(decoded); code < firstPaired) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600. Divided by 1024 that gives 0x3D with 0x200 left over, so
      // the units are D83D and DE00.
      units += static_cast<char16_t>(highSurrogates + (code - firstPaired) / surrogatesOfAKind);
      units += static_cast<char16_t>(lowSurrogates + (code - firstPaired) % surrogatesOfAKind);
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsAmong(highSurrogates, code) && i + 1 < units.size() && IsAmong(lowSurrogates, units[i + 1])) {
      // The increment takes the low surrogate too, so it is not read again as a character. A high
      // one without a partner skips this and is replaced below.
      code = firstPaired + (code - highSurrogates) * surrogatesOfAKind + (units[++i] - lowSurrogates);
    }
    AppendUtf8(text, OrReplacement(code));
  }
  return text;
}

}  // namespace engine
