/*
 * Paints an image. Paint finds the rectangle and chooses between a hole, the whole body and a part
 * of it; a part is made by handing PaintBody a shorter rectangle or a painter that is cut.
 * PaintBody then goes to the sprite, which comes from the atlas, or to the shape, built from
 * rounded boxes laid over each other from shadow to border.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/RoundedBox.h"

namespace engine {
namespace {

constexpr float lipDarkness = 0.26f;
constexpr float borderDarkness = 0.2f;
constexpr float largestSprite = 2040;  // Texels on a side.

// Towards a deep blue rather than black, which would look dirty.
Color Darker(Color color, float by) { return Lerp(color, Color{color.r * 0.1f, color.g * 0.08f, color.b * 0.3f}, by); }

// The part of the rectangle that a straight fill shows.
Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
  // Right at 0.25 on a width of 200 takes 150 off the right end. The other directions leave this
  // side alone, and a fill that is not straight changes nothing.
  const Vec2 empty = rect.Size() * (1 - amount);
  if (fill == Image::Fill::Right) rect.max.x -= empty.x;
  if (fill == Image::Fill::Left) rect.min.x += empty.x;
  if (fill == Image::Fill::Up) rect.max.y -= empty.y;
  if (fill == Image::Fill::Down) rect.min.y += empty.y;
  return rect;
}

// Painters for the one or two convex parts of a turn about the point, from the top. `sense` is 1 for clockwise.
std::vector<Painter> Sectors(const Painter& painter, Vec2 center, float amount, float sense) {
  const float angle = glm::radians(360 * amount);
  // Points back from the end of the turn to the part already swept. A clockwise quarter gives (0,
  // 1), which keeps the upper half of the right side.
  const Vec2 beforeEnd(-std::cos(angle) * sense, std::sin(angle));
  const Painter firstHalf = painter.Cut(center, {sense, 0});
  // Past half a turn the part is no longer convex, so one chain of cuts cannot give it: the first
  // half stays whole and the second is cut at the end.
  if (amount <= 0.5f) return {firstHalf.Cut(center, beforeEnd)};
  return {firstHalf, painter.Cut(center, {-sense, 0}).Cut(center, beforeEnd)};
}

Vec2 SpriteTexels(Vec2 wanted) {
  // Shrinks both sides alike, so 4080 x 1000 becomes 2040 x 500, and leaves no side without a
  // texel.
  return glm::max(glm::round(wanted * std::min(largestSprite / std::max(wanted.x, wanted.y), 1.0f)), 1.0f);
}

const Atlas::Patch& PatchOf(const Painter& painter, const Sprite& sprite, Vec2 size) {
  const glm::ivec2 texels = SpriteTexels(size * painter.Density());
  // The texel size is part of the key, so images whose sizes round to the same texels share a
  // patch, and another size gets its own.
  return painter.GetAtlas().Get(
      {static_cast<int>(PatchKind::Sprite), static_cast<int>(sprite.Id()), texels.x, texels.y},
      [&] { return Atlas::Picture{sprite.Render(texels)}; });
}

void PaintShadow(const Painter& painter, const RoundedBox& box, const Shadow& shadow, bool isCovered) {
  // The middle may be left out only where an opaque face hides it. With a blur of 24 the shadow
  // may be moved by up to 12; further out, the gap would show beside the face.
  const bool middleIsHidden = isCovered && painter.IsOpaque() && glm::length(shadow.offset) <= shadow.blur / 2;
  const RoundedBox cast{{box.rect.min + shadow.offset, box.rect.max + shadow.offset}, box.radius, 0, shadow.blur};
  cast.Paint(painter, shadow.color, middleIsHidden ? RoundedBox::Part::Rim : RoundedBox::Part::Whole);
}

}  // namespace

void Image::Paint(const Painter& painter) const {
  const Rect rect = PaintedRect();
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  // Comes before the fill, which therefore has no effect on a hole.
  if (material) return PaintHole(painter.Within(rect), rect.Center());
  if (fill == Fill::None || fillAmount >= 1) return PaintBody(painter, rect);
  if (fillAmount <= 0) return;

  if (fill == Fill::Clockwise || fill == Fill::Counterclockwise) {
    for (const Painter& sector : Sectors(painter, rect.Center(), fillAmount, fill == Fill::Clockwise ? 1 : -1)) {
      PaintBody(sector, rect);
    }
    return;
  }
  // A bar keeps its round end for as long as there is room for it.
  const Rect part = FilledPart(rect, fill, fillAmount);
  const Vec2 size = rect.Size();
  const float length = fill == Fill::Right || fill == Fill::Left ? size.x : size.y;
  // The shortest bar that still has its full round end. For 400 x 40 with a radius of 99 it is 40
  // / 400 = 0.1; below that, the bar of 0.1 is painted and clipped to the part. A sprite gets 1,
  // so it is clipped and never squeezed.
  const float leastAmount = sprite ? 1 : std::min({2 * shape.radius.x, size.x, size.y}) / length;
  if (fillAmount >= leastAmount) return PaintBody(painter, part);
  PaintBody(painter.Within(part), FilledPart(rect, fill, leastAmount));
}

Rect Image::PaintedRect() const {
  Rect rect = GetRect().LocalRect();
  if (!sprite || !keepAspect || sprite->IsSliced()) return rect;
  // The tighter direction decides: a 100 x 100 sprite in 300 x 200 has room for 3 and 2, and is
  // painted at 200 x 200.
  const Vec2 room = rect.Size() / sprite->Size();
  const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::PaintBody(const Painter& painter, const Rect& rect) const {
  // Only the shape is snapped here, as PaintSprite rounds size and position separately.
  sprite ? PaintSprite(painter, rect) : PaintShape(painter, painter.Snap(rect));
}

void Image::PaintSprite(const Painter& painter, const Rect& rect) const {
  // The painter already applies the alpha, and keeping it here would apply it twice.
  const Color color = GetColor().WithAlpha(1);
  if (sprite->IsSliced()) {
    // Drawn at the sprite's own size rather than the rectangle's, so one patch serves every
    // stretch at this density.
    const Atlas::Patch& patch = PatchOf(painter, *sprite, sprite->Size());
    // In whole texels. The order left, top, right, bottom is regrouped below into left and bottom,
    // then right and top.
    const Vec4 slice = glm::round(sprite->Slice() * painter.Density());
    return painter.DrawSliced(painter.Snap(rect), patch, {{slice.x, slice.w}, {slice.z, slice.y}, painter.Density()},
                              color);
  }
  // The size is rounded by itself, so that a sprite on the move stays one patch. One that is stretched may have to
  // meet its neighbours instead.
  const Atlas::Patch& patch = PatchOf(painter, *sprite, rect.Size());
  // At a density of 2, a width of 10.3 becomes 21 texels, or 10.5 units.
  const Vec2 size = glm::max(glm::round(rect.Size() * painter.Density()), 1.0f) / painter.Density();
  const Vec2 corner = painter.Snap(rect.Center() - size / 2.0f);
  painter.Draw(keepAspect ? Rect{corner, corner + size} : painter.Snap(rect), patch, {Vec2(), patch.size}, color);
}

void Image::PaintShape(const Painter& painter, const Rect& rect) const {
  const Color color = GetColor().WithAlpha(1);
  const Color bottom = shape.gradient.value_or(Darker(color, shape.shade));
  RoundedBox face{rect, shape.radius};
  // The top's alpha has just been set to 1, so only the bottom colour can let the shadow's middle
  // show through.
  if (shape.shadow) PaintShadow(painter, face, *shape.shadow, !shape.hollow && bottom.a >= 1);

  if (shape.lip > 0) {
    // The edge must reach up behind the face's lower corners, or gaps would show beside their
    // curves. With a lip of 8 and lower radii of 24 it is painted up to 32, and then the face
    // starts at 8.
    const float cornerHeight = std::min(std::max(shape.radius.z, shape.radius.w), rect.Size().y / 2);
    const Vec2 top = rect.min + Vec2(0, shape.lip + cornerHeight);
    face.Paint(painter.Cut(top, {0, -1}), shape.lipColor.value_or(Darker(bottom, lipDarkness)));
    face.rect.min.y = painter.Snap(rect.min + Vec2(0, shape.lip)).y;
  }

  const Color borderColor = shape.borderColor.value_or(shape.hollow ? color : Darker(color, borderDarkness));
  // Under a solid border the face ends early, or it would show in the border's smooth edge.
  if (!shape.hollow) face.Grown(borderColor.a >= 1 ? -shape.border / 2 : 0).Paint(painter, {bottom, color, face.rect});
  // Set only now, because the lip and the face above are filled. The border follows the face,
  // which a lip has already raised.
  face.border = shape.border;
  if (shape.border > 0) face.Paint(painter, borderColor);
}

void Image::PaintHole(const Painter& painter, Vec2 origin) const {
  const bool isCircle = material->hole == ImageMaterial::Hole::Circle;
  const Vec2 center = origin + Vec2(material->GetVector("_Center"));
  // A negative radius or half size counts as its positive.
  const Vec2 half = glm::abs(isCircle ? Vec2(material->GetFloat("_Slider"))
                                      : Vec2(material->GetFloat("_SliderX"), material->GetFloat("_SliderY")));
  const float softness = std::max(material->softness, 1.0f);
  const RoundedBox hole{{center - half, center + half}, Vec4(isCircle ? half.x : softness / 2), 0, softness};
  // Growing by half the softness puts the edge outside the hole: a radius of 100 with a softness
  // of 20 fades between 100 and 120.
  hole.Grown(softness / 2).Paint(painter, GetColor().WithAlpha(1), RoundedBox::Part::Outside);
}

}  // namespace engine
