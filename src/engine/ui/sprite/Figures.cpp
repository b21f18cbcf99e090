/*
 * Turns a layer's keys into a figure: a function for the signed distance to its edge, together
 * with its bounds, both in the layer's own units around its centre. Figure::Read looks for the
 * name of a kind, and the reader of that kind takes its further keys, such as radius or width,
 * from the same LayerKeys. Polygons, lines and stars all end in Path, while rings and wedges share
 * Sweep for their angles. The keys are read once, when the figure is made; the functions hold
 * copies of what they need.
 */
#include "engine/ui/sprite/Figures.h"

#include "engine/render/Raster.h"

namespace engine {
namespace {

using Points = std::vector<Vec2>;

constexpr float defaultWidth = 8;

Rect Around(Vec2 half) { return {-half, half}; }

// Angles start at +y and grow towards +x: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 Direction(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The lower bound on the divisor matters when both ends coincide, as with a repeated point: the
  // share is then 0 instead of 0 / 0, and the answer is the distance to `from`.
  const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f));
  return glm::distance(point, from + along * share);
}

// The directions from one angle clockwise to another.
struct Sweep {
  explicit Sweep(LayerKeys& keys) {
    const float from = keys.Take("from", 0.0f);
    const float to = keys.Take("to", 360.0f);
    first = Direction(from);
    last = Direction(to);
    // A difference of 360 or more is a full turn and must not wrap to 0. Others wrap: from 300 to
    // 60 is -240, which becomes 120.
    degrees = to - from >= 360 ? 360 : Repeat(to - from, 360);
  }

  bool Contains(Vec2 point) const {
    const bool afterFirst = Cross(first, point) <= 0;
    const bool beforeLast = Cross(last, point) >= 0;
    // Each test is a half plane. Up to 180 degrees the sweep is where both hold, beyond that where
    // either does. From 0 to 270, the point (1, 1) passes only the first test and still belongs to
    // the sweep.
    return degrees == 360 || (degrees > 180 ? afterFirst || beforeLast : afterFirst && beforeLast);
  }

  Vec2 first, last;
  float degrees;
};

// A Catmull-Rom curve through the points.
Points Smoothed(const Points& points, bool closed) {
  constexpr int steps = 8;
  const int count = static_cast<int>(points.size());
  // The curve needs a neighbour on either side of each piece. A closed one wraps around for it, an
  // open one repeats its end point.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Points curve;
  // A closed curve has one piece more, from the last point back to the first.
  for (int i = 0; i < count - !closed; ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // At t = 0 this is exactly b, so the curve passes through the given points. The end of a
      // piece is left to the next one, which is why an open curve gets its last point separately:
      // 3 points become 2 * 8 + 1 = 17.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

// A filled polygon or an open line, grown on all sides.
Figure Path(Points points, bool closed, float growth) {
  // There must be at least one point. ReadPoints ensures two, and Star makes no fewer than four.
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points)
    bounds = {glm::min(bounds.min, point - growth), glm::max(bounds.max, point + growth)};
  // The loop below goes over pairs of neighbours, so the closing edge needs the first point again
  // at the end.
  if (closed) points.push_back(points.front());
  return {[=](Vec2 point) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            for (size_t i = 1; i < points.size(); ++i) {
              const Vec2& from = points[i - 1];
              const Vec2& to = points[i];
              nearest = std::min(nearest, DistanceToSegment(point, from, to));
              // Counts the edges that cross the point's row to its right; an odd count means
              // inside, so areas that overlap twice are holes. Comparing with > at both ends
              // counts a corner shared by two edges only once.
              const bool crossesRow = (from.y > point.y) != (to.y > point.y);
              inside ^= crossesRow && (Cross(to - from, point - from) > 0) == (to.y > from.y);
            }
            // Taking the growth off the distance rounds corners and the ends of open lines.
            return (closed && inside ? -nearest : nearest) - growth;
          },
          bounds};
}

Points ReadPoints(const DataNode& value, LayerKeys& keys, bool closed) {
  const auto points = Read<Points>(value);
  if (points.size() < 2) value.Fail("expected at least two points");
  return keys.Take("smooth", false) ? Smoothed(points, closed) : points;
}

Figure Polygon(const DataNode& value, LayerKeys& keys) {
  return Path(ReadPoints(value, keys, true), true, keys.Take("radius", 0.0f));
}

Figure Line(const DataNode& value, LayerKeys& keys) {
  return Path(ReadPoints(value, keys, false), false, keys.Take("width", defaultWidth) / 2);
}

Figure Star(const DataNode& value, LayerKeys& keys) {
  const float outer = Read<float>(value);
  const float inner = keys.Take("inner", outer / 2);
  // Outer and inner corners alternate, starting with an outer one at the top: 5 points make 10
  // corners, 36 degrees apart.
  const int corners = 2 * std::max(keys.Take("points", 5), 2);
  Points points;
  for (int i = 0; i < corners; ++i) points.push_back(Direction(360.0f * i / corners) * (i % 2 ? inner : outer));
  return Path(points, true, keys.Take("radius", 0.0f));
}

Figure Circle(const DataNode& value, LayerKeys& /*keys*/) {
  const Vec2 radii = glm::max(Read<Vec2>(value), 1e-3f);
  return {[=](Vec2 point) {
            // For a circle this is exactly length - radius; for an ellipse it is an estimate that
            // is good near the edge. At the centre the slope is 0, so the shorter radius answers
            // instead.
            const float level = glm::length(point / radii);
            const float slope = glm::length(point / (radii * radii));
            return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
          },
          Around(radii)};
}

Figure Rectangle(const DataNode& value, LayerKeys& keys) {
  const Vec2 half = Read<Vec2>(value) / 2.0f;
  // The corners cannot be rounder than half the shorter side: a 10 by 4 rectangle with radius 5
  // gets 2.
  const float radius = std::min({keys.Take("radius", 0.0f), half.x, half.y});
  return {[=](Vec2 point) { return DistanceToRoundedRect(point, half, radius); }, Around(half)};
}

Figure Ring(const DataNode& value, LayerKeys& keys) {
  const float radius = Read<float>(value);
  const float half = keys.Take("width", defaultWidth) / 2;
  // Sweep takes its keys while the function is being made, not when it is called. Beyond the sweep
  // the distance runs to the middle of the nearer end, which makes the ends round.
  return {[=, sweep = Sweep(keys)](Vec2 point) {
            if (sweep.Contains(point)) return std::abs(glm::length(point) - radius) - half;
            return std::min(glm::distance(point, sweep.first * radius), glm::distance(point, sweep.last * radius)) -
                   half;
          },
          Around(Vec2(radius + half))};
}

Figure Wedge(const DataNode& value, LayerKeys& keys) {
  const float outer = Read<float>(value);
  const float inner = keys.Take("inner", 0.0f);
  return {[=, sweep = Sweep(keys)](Vec2 point) {
            const float toSides = std::min(DistanceToSegment(point, sweep.first * inner, sweep.first * outer),
                                           DistanceToSegment(point, sweep.last * inner, sweep.last * outer));
            if (!sweep.Contains(point)) return toSides;
            const float length = glm::length(point);
            // The greatest of the distances wins, as the point must be within all the edges. A
            // full turn has no sides, and -outer stands in for them because length - outer is
            // never less.
            return std::max({length - outer, inner - length, sweep.degrees < 360 ? -toSides : -outer});
          },
          Around(Vec2(outer))};
}

}  // namespace

std::optional<Figure> Figure::Read(LayerKeys& keys) {
  static constexpr std::pair<std::string_view, Figure (*)(const DataNode&, LayerKeys&)> kinds[] = {
      {"circle", Circle}, {"rect", Rectangle},  {"ring", Ring}, {"wedge", Wedge},
      {"star", Star},     {"polygon", Polygon}, {"line", Line}};
  // The first kind found wins. If a layer names two, the second stays untaken, and RefuseOthers
  // complains about it.
  for (const auto& [key, read] : kinds) {
    if (const DataNode* value = keys.Take(key)) return read(*value, keys);
  }
  return std::nullopt;
}

}  // namespace engine
