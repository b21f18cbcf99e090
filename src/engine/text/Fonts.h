#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Raster.h"

// The game's one typeface, which is four fonts standing behind each other. Each is opened when first needed.
namespace engine::fonts {

enum class Font : uint8_t { Latin, Chinese, Emoji, Icons };

struct Glyph {
  uint16_t index = 0;
  Font font = Font::Latin;
  bool bold = false;
  bool italic = false;

  // It is drawn as the font's empty box.
  bool IsMissing() const { return index == 0; }
  bool HasOwnColors() const { return font == Font::Emoji; }
};

// How far an icon's square reaches below the baseline, in ems.
inline constexpr float iconDescent = 0.15f;

// From the first font that has the character. Some symbols are both a letter and an emoji.
Glyph Find(char32_t code, bool preferEmoji = false);
// By the icon's name, such as "shopping_cart".
Glyph FindIcon(std::string_view name);

// How far the pen moves, in ems.
float Advance(Glyph glyph);

struct GlyphOptions {
  float size = 0;     // Of the em, in pixels.
  float shift = 0;    // To the right, by a fraction of a pixel.
  float outline = 0;  // Grows the shape by this many pixels.
};

struct GlyphPicture {
  Raster raster;      // White, unless the glyph has its own colours.
  glm::ivec2 corner;  // From the pen to the bottom-left corner.
};

GlyphPicture Render(Glyph glyph, const GlyphOptions& options);

}  // namespace engine::fonts
