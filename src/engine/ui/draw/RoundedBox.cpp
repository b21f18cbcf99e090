#include "engine/ui/draw/RoundedBox.h"

namespace engine {
namespace {

// In texels. A softer edge or a larger corner is enlarged from these.
constexpr float widestBlur = 16;
constexpr float largestRadius = 400;

// The smallest box with certain corners, in texels.
struct Corners {
  int Margin() const { return blur / 2 + 1; }
  // From the patch's edge to its one middle texel.
  int Slice() const { return Margin() + std::max({radius.x, radius.y, radius.z, radius.w, border}); }

  Atlas::Key Key() const {
    return {static_cast<int>(PatchKind::Box), radius.x, radius.y, radius.z, radius.w, border, blur, inverted};
  }

  float Coverage(float distance) const {
    if (blur > 0) return 1 - glm::smoothstep(-blur / 2.0f, blur / 2.0f, distance);
    return Clamp01(0.5f - distance) - (border > 0 ? Clamp01(0.5f - distance - border) : 0);
  }

  Raster Draw() const {
    Raster raster(glm::ivec2(2 * Slice() + 1));
    const float half = Slice() + 0.5f - Margin();
    raster.ForEach([&](int x, int y, Vec4& pixel) {
      const Vec2 point(x - Slice(), y - Slice());
      const float corner = point.y > 0 ? (point.x < 0 ? radius.x : radius.y) : (point.x < 0 ? radius.w : radius.z);
      const float coverage = Coverage(DistanceToRoundedRect(point, Vec2(half), corner));
      pixel = Vec4(inverted ? 1 - coverage : coverage);
    });
    return raster;
  }

  glm::ivec4 radius;
  int border;
  int blur;
  bool inverted;
};

void PaintAround(const Painter& painter, const Rect& rect, const Atlas::Patch& patch, const Ink& ink) {
  constexpr float far = 10000;
  const Rect solidTexel{Vec2(0.5f), Vec2(0.5f)};
  const auto [min, max] = rect;
  for (const Rect& side : {Rect{Vec2(-far), {far, min.y}}, Rect{{-far, max.y}, Vec2(far)},
                           Rect{{-far, min.y}, {min.x, max.y}}, Rect{{max.x, min.y}, {far, max.y}}}) {
    painter.Draw(side, patch, solidTexel, ink);
  }
}

}  // namespace

RoundedBox RoundedBox::Grown(float by) const {
  return {{rect.min - by, rect.max + by}, glm::max(radius + by, 0.0f), border, blur};
}

void RoundedBox::Paint(const Painter& painter, const Ink& ink, Part part) const {
  const float halfSide = std::min(rect.Size().x, rect.Size().y) / 2;
  if (halfSide <= 0) return;
  // A soft edge needs room on the inside too, and rounds any corner.
  const Vec4 fitted = glm::max(glm::min(radius, halfSide), blur * 0.6f);
  const float density = std::min({painter.Density(), widestBlur / std::max(blur, 1e-3f),
                                  largestRadius / std::max({fitted.x, fitted.y, fitted.z, fitted.w, 1.0f})});
  const Corners corners{glm::ivec4(fitted * density + 0.01f),
                        border > 0 ? std::max(RoundToInt(std::min(border, halfSide) * density), 1) : 0,
                        RoundToInt(blur * density), part == Part::Outside};
  const Atlas::Patch& patch = painter.GetAtlas().Get(corners.Key(), [&] { return Atlas::Picture{corners.Draw()}; });

  // The patch's own edge is solid when inverted, and must not fade into the atlas around it.
  Atlas::Patch used = patch;
  const float trim = corners.inverted ? 0.5f : 0;
  used.corner += trim * patch.texel;
  used.size -= 2 * trim;
  const Rect covered = Grown((corners.Margin() - trim) / density).rect;
  const Vec2 slice(corners.Slice() - trim);
  painter.DrawSliced(covered, used, {slice, slice, density, part == Part::Whole && border <= 0}, ink);
  if (corners.inverted) PaintAround(painter, covered, patch, ink);
}

}  // namespace engine
