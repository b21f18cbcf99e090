/*
 * Turns rectangles of atlas texels into clipped polygons in the world and adds them to the
 * surface's batch. The constructor brings the masks into the graphic's own plane as lines, and
 * drawing skips what they cut away, clips the rest and computes each corner's place, texture point
 * and colour. The surface is held by reference, so it must outlive the painter and its narrower
 * copies.
 */
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

// A distance scaled by the length of the cut's normal. Spread carries the same scale, so the two
// can be compared.
float Side(const Vec3& cut, Vec2 point) { return cut.x * point.x + cut.y * point.y + cut.z; }

// How far the rectangle's corners lie from its centre, across the cut.
float Spread(const Vec3& cut, const Rect& rect) { return glm::dot(glm::abs(Vec2(cut)), rect.Size()) / 2; }

// Keeps the corners on the inner side and adds a point where an edge crosses. For a cut at x >= 2,
// an edge from x = 0 to 5 has sides -2 and 3, so it is met at 0.4 of its length. What lies wholly
// outside comes out empty.
void CutPolygon(std::vector<Vec2>& polygon, const Vec3& cut) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Side(cut, from), toSide = Side(cut, to);
    if (fromSide >= 0) kept.push_back(from);
    if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  polygon = std::move(kept);
}

}  // namespace

Painter::Painter(const Surface& surface, const Mat4& toWorld, float opacity, bool greyed, std::span<const Vec4> masks)
    : surface(surface), toWorld(toWorld), opacity(opacity), greyed(greyed) {
  const Vec4 axes{Vec2(toWorld[0]), Vec2(toWorld[1])};
  // Snapping makes sense only if one unit spans `density` pixels along each axis, without turning
  // or mirroring.
  matchesPixels = surface.isScreen && glm::distance(axes / surface.density, Vec4(1, 0, 0, 1)) < 1e-4f;
  for (const Vec4& plane : masks) {
    // Multiplying from the left takes the plane into local space. Its z is dropped because
    // graphics are flat at z = 0.
    const Vec4 local = plane * toWorld;
    cuts.emplace_back(local.x, local.y, local.w);
  }
}

bool Painter::IsCutAway(const Rect& rect) const {
  return std::ranges::any_of(cuts, [&](const Vec3& cut) { return Side(cut, rect.Center()) <= -Spread(cut, rect); });
}

Vec2 Painter::Snap(Vec2 point) const {
  if (!matchesPixels) return point;
  // Just past the half, so that rounding errors cannot make an edge flicker between two pixels.
  constexpr float roundingPoint = 0.51f;
  const Vec2 origin(toWorld[3]);
  // The origin joins before rounding and leaves after it, so its own fraction counts: with origin
  // 0.25 and density 1, 10 becomes 9.75, which lands on pixel 10.
  return (glm::floor(origin + point * Density() + roundingPoint) - origin) / Density();
}

Rect Painter::Snap(const Rect& rect) const {
  if (!matchesPixels) return rect;
  const Vec2 min = Snap(rect.min);
  return {min, glm::max(Snap(rect.max), min + 1 / Density())};
}

Painter Painter::Cut(Vec2 point, Vec2 inwards) const {
  Painter narrower = *this;
  narrower.cuts.emplace_back(inwards, -glm::dot(inwards, point));
  return narrower;
}

Painter Painter::Within(const Rect& rect) const {
  return Cut(rect.min, {1, 0}).Cut(rect.min, {0, 1}).Cut(rect.max, {-1, 0}).Cut(rect.max, {0, -1});
}

void Painter::Draw(const Rect& rect, const Atlas::Patch& patch, const Rect& texels, const Ink& ink) const {
  constexpr float nothing = 1e-3f;
  if (rect.Size().x < nothing || rect.Size().y < nothing || IsCutAway(rect)) return;

  // Kept between calls to reuse its memory, so only one thread may draw at a time.
  static std::vector<Vec2> polygon;
  polygon = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  for (const Vec3& cut : cuts) {
    if (Side(cut, rect.Center()) < Spread(cut, rect)) CutPolygon(polygon, cut);
  }

  static std::vector<Batch::Vertex> corners;
  corners.clear();
  // Texture points follow from the place in the whole rectangle, so a cut trims the picture
  // instead of squeezing it.
  const Vec2 texelsPerUnit = texels.Size() / rect.Size();
  for (const Vec2& point : polygon) {
    corners.push_back({toWorld[0] * point.x + toWorld[1] * point.y + toWorld[3],
                       patch.corner + (texels.min + (point - rect.min) * texelsPerUnit) * patch.texel,
                       ink.At(point.y) * opacity, static_cast<float>(greyed)});
  }
  surface.batch.AddPolygon(corners, patch.texture);
}

void Painter::DrawSliced(const Rect& rect, const Atlas::Patch& patch, const Slices& slices, const Ink& ink) const {
  const Vec2 borders = glm::max(slices.before + slices.after, 1e-3f);
  // Borders shrink when they lack room: 10 and 10 texels at density 2 want 10 units, but in a
  // width of 6 each gets 3 and the middle none.
  const Vec2 unitsPerTexel = glm::min(rect.Size() / borders, 1 / slices.density);
  const std::array points{rect.min, rect.min + slices.before * unitsPerTexel, rect.max - slices.after * unitsPerTexel,
                          rect.max};
  const std::array texels{Vec2(), slices.before, patch.size - slices.after, patch.size};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      // What is stretched keeps half a texel from the borders, or they would smear into it.
      const Vec2 inset = Vec2(x == 1, y == 1) / 2.0f;
      if (x == 1 && y == 1 && !slices.withCenter) continue;
      Draw(cell(points), patch, {cell(texels).min + inset, cell(texels).max - inset}, ink);
    }
  }
}

}  // namespace engine
