#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle;

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

// A byte that is no part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Applies <b>, <i>, <size=40>, <size=80%> and <color=#RRGGBB> up to their closing tags. Anything else in angle
// brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace engine
