/*
 * Limits the counts and radii that shape builders read, rounds the bends of their paths and
 * decides where shading breaks.
 */
#include "engine/render/shapes/Shapes.h"

namespace engine::shapes {
namespace {

constexpr int mostSegments = 256;
constexpr int stepsInCorner = 3;

}  // namespace

int Recipe::Count(std::string_view key, int usual, int least) const {
  const int count = ReadOr(node, key, usual);
  if (count < least || count > mostSegments) {
    node[key].Fail(fmt::format("'{}' must be from {} to {}", key, least, mostSegments));
  }
  // Halves the count but keeps two above the least, without exceeding what was asked: with a least
  // of 3, 24 becomes 12, 6 becomes 5 and 4 stays 4.
  return coarse ? std::min(count, std::max(least + 2, count / 2)) : count;
}

float Recipe::Rounding(std::string_view key, float most) const {
  return coarse ? 0 : std::max(0.0f, std::min(ReadOr(node, key, 0.0f), most));
}

std::vector<Vec3> RoundCorners(const std::vector<Vec3>& path, float radius, bool closed) {
  if (radius <= 0) return path;
  std::vector<Vec3> rounded;
  const size_t count = path.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec3& corner = path[i];
    if (!closed && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    // Just short of half of each side, so that neighbouring arcs never share a point.
    const auto towards = [&](Vec3 next) { return MoveTowards(corner, Lerp(corner, next, 0.49f), radius); };
    const Vec3 from = towards(path[(i + count - 1) % count]);
    const Vec3 to = towards(path[(i + 1) % count]);
    for (int step = 0; step <= stepsInCorner; ++step) {
      const float t = static_cast<float>(step) / stepsInCorner;
      // A quadratic curve that starts and ends on the two sides and is pulled towards the corner,
      // which it does not reach. Each bend becomes four points.
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

bool IsSmooth(Vec2 normal, Vec2 otherNormal, float crease) {
  // The cosine rises again past 180 degrees, so without the cap a crease of 360 would smooth
  // hardly anything.
  return glm::dot(normal, otherNormal) >= std::cos(glm::radians(std::min(crease, 179.0f)));
}

}  // namespace engine::shapes
