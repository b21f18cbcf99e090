#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

// Sizes and places are kept to a fraction of a texel, so that near ones share their patches.
constexpr int steps = 4;
// Above this many texels, letters look evenly spaced on whole ones.
constexpr float finelyPlacedSize = 40;

int ToSteps(float texels) { return RoundToInt(texels * steps); }
float FromSteps(int count) { return static_cast<float>(count) / steps; }

// One of the layers of which a text is made: its shadow, its outline or its face.
struct Pass {
  Color color;
  bool isFace = false;
  float outline = 0;
  float blur = 0;
  Vec2 offset;
};

// One letter of a pass. The numbers are in steps.
struct Lettering {
  Atlas::Key Key() const {
    const int variant = static_cast<int>(glyph.font) << 3 | glyph.bold << 2 | glyph.italic << 1 | asSilhouette;
    return {static_cast<int>(PatchKind::Glyph), glyph.index, variant, size, shift, outline, blur};
  }

  Atlas::Picture Draw() const {
    auto [raster, corner] = fonts::Render(glyph, {FromSteps(size), FromSteps(shift), FromSteps(outline)});
    if (asSilhouette) raster = raster.Silhouette(0);
    if (blur == 0) return {raster, corner};
    const int margin = blur / steps / 2 + 1;
    return {raster.Padded(margin).Blurred(FromSteps(blur)), corner - margin};
  }

  fonts::Glyph glyph;
  bool asSilhouette;
  int size, shift, outline, blur;
};

void PaintLine(const Painter& painter, const TextLayout::Line& line, Vec2 origin, const Pass& pass) {
  const float density = painter.Density();
  origin = painter.Snap(origin) + glm::round(pass.offset * density) / density;
  for (const TextLayout::Letter& letter : line.letters) {
    const float size = letter.size * density;
    const bool isPicture = letter.glyph.HasOwnColors();
    const int x =
        size < finelyPlacedSize && !isPicture ? ToSteps(letter.x * density) : RoundToInt(letter.x * density) * steps;
    const Lettering lettering{letter.glyph, isPicture && !pass.isFace,       ToSteps(size),
                              x % steps,    ToSteps(pass.outline * density), ToSteps(pass.blur * density)};
    const Atlas::Patch& patch = painter.GetAtlas().Get(lettering.Key(), [&] { return lettering.Draw(); });

    // With the clear texel around it, which smooths its edge when it is scaled or turned.
    const Rect texels{Vec2(-1), patch.size + 1.0f};
    const Vec2 corner = patch.offset + Vec2(x / steps, 0);
    const Color color = !pass.isFace ? pass.color : isPicture ? Color() : letter.color.value_or(pass.color);
    painter.Draw({origin + (corner + texels.min) / density, origin + (corner + texels.max) / density}, patch, texels,
                 color);
  }
}

}  // namespace

void Text::Paint(const Painter& painter) const {
  const TextLayout& layout = Layout();
  const auto paint = [&](const Pass& pass) {
    for (const TextLayout::Line& line : layout.lines) {
      PaintLine(painter, line, layout.Origin(line, GetRect().LocalRect(), align.point), pass);
    }
  };
  const float width = outline * layout.scale;
  if (shadow) paint({.color = shadow->color, .outline = width, .blur = shadow->blur, .offset = shadow->offset});
  if (width > 0) paint({.color = outlineColor, .outline = width});
  paint({.color = GetColor().WithAlpha(1), .isFace = true});
}

}  // namespace engine
