/*
 * Makes picture sources, functions that answer a raster for a size in pixels. Read tries text
 * first and then the table of readers, to which Register adds. Names, glyphs and text layout are
 * resolved when the source is made, so bad data fails there and not while drawing; the source
 * itself only renders.
 */
#include "engine/ui/sprite/Pictures.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine::pictures {
namespace {

using Source = Sprite::PictureSource;

float Shorter(Vec2 sides) { return std::min(sides.x, sides.y); }

// Turns the complaint of Emoji or Icon into one that names the place.
template <Source (*Make)(std::string_view)>
Source ReadNamed(const DataNode& value) {
  const std::string& name = value.Text();
  try {
    return Make(name);
  } catch (const Error& error) {
    value.Fail(error.what());
  }
}

Source ReadSprite(const DataNode& value) {
  const auto sprite = engine::Read<Asset<Sprite>>(value);
  if (!sprite) value.Fail("expected a sprite");
  return [sprite](glm::ivec2 pixels) {
    // The smaller ratio makes the whole sprite fit: 100 by 50 asked for at 200 by 200 has ratios 2
    // and 4, and answers 200 by 100. Neither side falls below one pixel.
    return sprite->Render(glm::max(glm::round(sprite->Size() * Shorter(Vec2(pixels) / sprite->Size())), 1.0f));
  };
}

Source ReadText(const DataNode& value, float fontSize, Vec2 size) {
  constexpr float leastScale = 0.1f;
  // The text is laid out once, in units. The source only scales the result, so lines break alike
  // at every resolution.
  const TextLayout layout = LayOutText(value.Text(), {.size = fontSize}, {.size = size, .leastScale = leastScale});
  if (!layout.missing.empty()) value.Fail("the fonts lack a character of '" + value.text + "'");
  return [layout, size](glm::ivec2 pixels) {
    Raster raster(pixels);
    const float scale = Shorter(Vec2(pixels) / size);
    for (const TextLayout::Line& line : layout.lines) {
      // The origin is found in units, with the target's size converted to them, and then scaled to
      // pixels.
      const Vec2 origin = layout.Origin(line, {Vec2(), Vec2(pixels) / scale}, Vec2(0.5f)) * scale;
      for (const TextLayout::Letter& letter : line.letters) {
        const float x = origin.x + letter.x * scale;
        // The fraction of x goes into the rendering of the glyph and the whole part into its
        // place: 10.3 is drawn at pixel 10 with a shift of 0.3. This keeps the spacing even in
        // small text.
        auto [picture, corner] = fonts::Render(letter.glyph, {.size = letter.size * scale, .shift = glm::fract(x)});
        if (letter.color) picture.ForEach([&](int, int, Vec4& pixel) { pixel *= Premultiplied(*letter.color); });
        raster.Draw(picture, corner + glm::ivec2(std::floor(x), std::round(origin.y)));
      }
    }
    return raster;
  };
}

std::map<std::string_view, Sprite::PictureReader>& Readers() {
  // Built on the first call, so Register also works during static initialization. The map holds
  // views, so the characters of a registered key must outlive it.
  static std::map<std::string_view, Sprite::PictureReader> readers{
      {"emoji", ReadNamed<Emoji>}, {"icon", ReadNamed<Icon>}, {"sprite", ReadSprite}};
  return readers;
}

}  // namespace

Source Emoji(std::string_view emoji) {
  constexpr char32_t emojiSelector = 0xFE0F;
  std::u32string codes = DecodeUtf8(emoji);
  // The selector only asks for the coloured form of the character before it. Without it, a heart
  // written as two codes counts as one character; flags and joined emoji still have several and
  // are refused.
  std::erase(codes, emojiSelector);
  const fonts::Glyph glyph = codes.size() == 1 ? fonts::Find(codes.front(), true) : fonts::Glyph();
  if (!glyph.HasOwnColors()) throw Error(fmt::format("'{}' is not an emoji of one character", emoji));
  return [glyph](glm::ivec2 pixels) {
    // Dividing by the advance makes the glyph as wide as the shorter side: an advance of 1.25 and
    // 100 pixels give a font size of 80.
    return fonts::Render(glyph, {.size = Shorter(pixels) / fonts::Advance(glyph)}).raster;
  };
}

Source Icon(std::string_view name) {
  const fonts::Glyph glyph = fonts::FindIcon(name);
  if (glyph.IsMissing()) throw Error(fmt::format("there is no icon '{}'", name));
  return [glyph](glm::ivec2 pixels) {
    const float side = Shorter(pixels);
    const auto [picture, corner] = fonts::Render(glyph, {.size = side});
    Raster square{glm::ivec2(side)};
    // Every icon lands in a square of the same size, moved by the font's descent, whatever the
    // extent of its own glyph.
    square.Draw(picture, corner + glm::ivec2(0, RoundToInt(side * fonts::iconDescent)));
    return square;
  };
}

Source Read(LayerKeys& keys, Vec2 size) {
  // fontSize is taken only along with text, so on a layer of another kind it counts as an unknown
  // key.
  if (const DataNode* text = keys.Take("text")) return ReadText(*text, keys.Take("fontSize", size.y), size);
  for (const auto& [key, read] : Readers()) {
    if (const DataNode* value = keys.Take(key)) return read(*value);
  }
  return nullptr;
}

// A key that is already there keeps its reader, and the answer is false.
bool Register(std::string_view key, Sprite::PictureReader reader) { return Readers().emplace(key, reader).second; }

}  // namespace engine::pictures
