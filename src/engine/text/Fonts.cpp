/*
 * Looks characters up in four fonts through FreeType and turns them into rasters. Find and
 * FindIcon give a Glyph, which Advance measures and Render draws. Measures are kept in ems and
 * multiplied by the wanted size when drawing. Each opened face is shared and has one glyph slot,
 * so every load overwrites the previous one, and a result must be copied out first.
 */
#include "engine/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <sstream>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/DataNode.h"

namespace engine::fonts {
namespace {

// In the order of the Font enum, whose values index this array.
constexpr std::array files{"Fonts/Quicksand-Bold.ttf", "Fonts/wqy-microhei.ttc", "Fonts/NotoColorEmoji.ttf",
                           "Fonts/MaterialIcons-Regular.ttf"};

// In ems.
constexpr float chineseWeight = 0.028f;  // Brings its thin strokes up to those of the Latin font.
// Advance adds this to a bold glyph's width as well, so that bold letters do not run together.
constexpr float boldWeight = 0.03f;
constexpr float chineseBoldWeight = 0.035f;  // Any more closes the gaps of a dense character.
constexpr float emojiWidth = 1.15f;
constexpr float emojiDescent = 0.19f;
constexpr float italicSlant = 0.2f;

// FreeType counts lengths in 64ths of a pixel, and factors in 65,536ths.
FT_Pos ToLength(float pixels) { return std::lround(pixels * 64); }
// The slant of 0.2 becomes 13,107.
FT_Fixed ToFactor(float factor) { return std::lround(factor * 65536); }

FT_Library Library() {
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library)) throw Error("FreeType could not start");
  return library;
}

// Opened on first use and then kept. After a missing file the slot is still null, so the next call
// tries again.
FT_Face Face(Font font) {
  static std::array<FT_Face, files.size()> faces{};
  FT_Face& face = faces[static_cast<size_t>(font)];
  if (face) return face;

  const std::string file = files[static_cast<size_t>(font)];
  const auto path = assets::Locate(file);
  if (!path || FT_New_Face(Library(), path->c_str(), 0, &face)) throw AssetError(file + ": cannot read this font");
  // A font of fixed bitmaps has to have one of its sizes selected before a glyph can be loaded;
  // the other fonts get their size in Render.
  if (font == Font::Emoji) FT_Select_Size(face, 0);
  return face;
}

// FreeType answers 0 for a character that the font lacks, which is what IsMissing tests.
Glyph FindIn(Font font, char32_t code) { return {static_cast<uint16_t>(FT_Get_Char_Index(Face(font), code)), font}; }

float ExtraWeight(Glyph glyph) {
  if (glyph.font == Font::Chinese) return glyph.bold ? chineseBoldWeight : chineseWeight;
  return glyph.bold ? boldWeight : 0;
}

Raster ToRaster(const FT_Bitmap& bitmap) {
  Raster raster(glm::ivec2(bitmap.width, bitmap.rows));
  raster.ForEach([&](int x, int y, Vec4& pixel) {
    // FreeType's first row is the top one, while y counts up from the bottom: in a picture 10
    // high, y = 0 reads row 9. The cast keeps the product signed, as a pitch may be negative.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(raster.Size().y - 1 - y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
      const uint8_t* color = row + 4 * x;
      pixel = Vec4(color[2], color[1], color[0], color[3]) / 255.0f;
    } else {
      // Coverage goes into all four channels, which is white with premultiplied alpha, the form
      // that FreeType's BGRA pixels have too.
      pixel = Vec4(row[x] / 255.0f);
    }
  });
  return raster;
}

// Emoji come in one size only.
GlyphPicture RenderEmoji(Glyph glyph, const GlyphOptions& options) {
  const FT_Face face = Face(Font::Emoji);
  // An empty bitmap has to stop here, since the scale below divides by its width.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) || face->glyph->bitmap.width == 0) return {};
  const Raster original = ToRaster(face->glyph->bitmap);
  // At size 40 the picture becomes 46 pixels wide, so one of 92 by 100 shrinks by half to 46 by
  // 50, and its corner lies 8 pixels below the baseline.
  const float scale = options.size * emojiWidth / original.Size().x;
  GlyphPicture picture{original.Resized(glm::max(glm::round(Vec2(original.Size()) * scale), 1.0f)),
                       {0, -RoundToInt(options.size * emojiDescent)}};
  if (options.outline <= 0) return picture;
  // Rounded up so that an outline of 1.5 has 2 pixels of room; the corner moves by as much, which
  // keeps the emoji in place.
  const int margin = static_cast<int>(std::ceil(options.outline));
  return {picture.raster.Padded(margin).Silhouette(options.outline), picture.corner - margin};
}

// Replaces the shape with what a round pen covers as it goes along the edge.
void Stroke(FT_Glyph& shape, float radius) {
  FT_Stroker pen = nullptr;
  if (FT_Stroker_New(Library(), &pen)) return;
  FT_Stroker_Set(pen, ToLength(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // `true` frees the old glyph once the new one replaces it, so the caller still has exactly one
  // to free.
  FT_Glyph_Stroke(&shape, pen, true);
  FT_Stroker_Done(pen);
}

GlyphPicture Rasterize(FT_GlyphSlot slot, float strokeRadius) {
  FT_Glyph shape = nullptr;
  // Works on a copy of the slot's outline, which is why Render can call this twice after one load.
  if (FT_Get_Glyph(slot, &shape)) return {};
  if (strokeRadius > 0) Stroke(shape, strokeRadius);
  GlyphPicture picture;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    // `top` is the height of the upper edge above the baseline: with 20 and 25 rows, the corner is
    // at -5.
    picture = {ToRaster(drawn.bitmap), {drawn.left, drawn.top - static_cast<int>(drawn.bitmap.rows)}};
  }
  FT_Done_Glyph(shape);
  return picture;
}

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  std::map<std::string, char32_t, std::less<>> codes;
  std::istringstream lines(assets::ReadFile("Fonts/IconNames.txt"));
  std::string name;
  // The codes are hexadecimal. Reading ends at the first pair that does not parse, and the later
  // of two equal names wins.
  for (uint32_t code = 0; lines >> name >> std::hex >> code;) codes[name] = code;
  return codes;
}

}  // namespace

Glyph Find(char32_t code, bool preferEmoji) {
  if (preferEmoji) {
    if (const Glyph emoji = FindIn(Font::Emoji, code); !emoji.IsMissing()) return emoji;
  }
  for (const Font font : {Font::Latin, Font::Chinese, Font::Emoji, Font::Icons}) {
    if (const Glyph glyph = FindIn(font, code); !glyph.IsMissing()) return glyph;
  }
  return {};
}

Glyph FindIcon(std::string_view name) {
  static const auto codes = ReadIconNames();
  const auto found = codes.find(name);
  return found == codes.end() ? Glyph() : FindIn(Font::Icons, found->second);
}

float Advance(Glyph glyph) {
  if (glyph.HasOwnColors()) return emojiWidth;
  static std::map<std::pair<Font, uint16_t>, float> advances;
  const auto [entry, isNew] = advances.try_emplace({glyph.font, glyph.index});
  const FT_Face face = Face(glyph.font);
  // Font units do not depend on the size that Render last set: 600 of 1,000 units is 0.6 em, or
  // 0.63 in bold. A failed load stays cached as 0.
  if (isNew && !FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  }
  return entry->second + (glyph.bold ? boldWeight : 0);
}

GlyphPicture Render(Glyph glyph, const GlyphOptions& options) {
  if (glyph.HasOwnColors()) return RenderEmoji(glyph, options);

  const FT_Face face = Face(glyph.font);
  // Zero width means the same as the height, and zero resolution means 72 dpi, at which a point is
  // a pixel.
  FT_Set_Char_Size(face, 0, ToLength(options.size), 0, 0);
  // Without NO_BITMAP the slot might hold a picture in place of the outline changed below.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

  FT_Outline& outline = face->glyph->outline;
  const float weight = ExtraWeight(glyph) * options.size;
  if (weight > 0) FT_Outline_Embolden(&outline, ToLength(weight));
  if (glyph.italic) {
    // Moves each point right by a fifth of its height. It precedes the translation, so the
    // baseline itself stays put.
    const FT_Matrix slant{ToFactor(1), ToFactor(italicSlant), 0, ToFactor(1)};
    FT_Outline_Transform(&outline, &slant);
  }
  const float descent = glyph.font == Font::Icons ? std::nearbyint(iconDescent * options.size) : 0;
  // Emboldening grows the shape to the right and upwards, so half the weight is taken back: bold
  // at size 40 adds 1.2 pixels and moves by -0.6.
  FT_Outline_Translate(&outline, ToLength(options.shift - weight / 2), ToLength(-descent - weight / 2));

  GlyphPicture body = Rasterize(face->glyph, 0);
  if (options.outline <= 0) return body;
  GlyphPicture grown = Rasterize(face->glyph, options.outline);
  // The stroke covers only a band along the edge, so the body fills its middle. The difference of
  // the corners lines the two up.
  grown.raster.Draw(body.raster, body.corner - grown.corner);
  return grown;
}

}  // namespace engine::fonts
