#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

namespace engine {

struct TextStyle {
  float size = 36;  // The height of the em square.
  float lineSpacing = 1;
  bool bold = false;  // Heavier still.
  bool rich = true;   // Off: tags are shown as they are written.

  bool operator==(const TextStyle&) const = default;
};

// The room that a text has.
struct TextBox {
  static constexpr float endless = 1e9f;

  Vec2 size{endless};
  bool wrap = true;
  float leastScale = 1;  // How far it may shrink in order to fit.

  bool operator==(const TextBox&) const = default;
};

// A text broken into lines. It is the same on every screen, whatever its pixels.
struct TextLayout {
  struct Letter {
    fonts::Glyph glyph;
    float size;
    std::optional<Color> color;  // From a tag.
    float x = 0;                 // From the start of its line.
  };
  struct Line {
    std::vector<Letter> letters;
    float width;
    float baseline;  // Down from the top of the first line.
  };

  // Where a line's baseline starts when the text stands at `alignment` (0 to 1, y up) in the rectangle.
  Vec2 Origin(const Line& line, const Rect& rect, Vec2 alignment) const;

  std::vector<Line> lines;
  Vec2 size;
  float scale = 1;  // How far it was shrunk.
  bool fits = true;
  std::u32string missing;  // The characters that no font has.
};

// It shrinks before it breaks a word, and breaks a word before it overflows.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box);

}  // namespace engine
