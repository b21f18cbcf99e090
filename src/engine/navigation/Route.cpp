#include "engine/navigation/Route.h"

#include <algorithm>

#include "engine/physics/Volume.h"

namespace engine {
namespace {

// A bend begins this far before its corner. It cuts a right angle by about 0.15, half of a person's clearance.
constexpr float bendReach = 0.35f;
constexpr int samplesEachWay = 3;
constexpr float lookAhead = 0.7f;

}  // namespace

Route::Route(std::vector<Vec3> path) : corners(std::move(path)), distances{0} {
  for (size_t i = 1; i < corners.size(); ++i) {
    distances.push_back(distances.back() + glm::length((corners[i] - corners[i - 1]) * onTheLevel));
  }
}

// The mean of the stretch around the walker, which shrinks to nothing at both ends.
Vec3 Route::Position() const {
  const float spacing = std::min({bendReach, walked, Remaining()}) / samplesEachWay;
  const Vec3 middle = PointAt(walked);
  Vec3 pull;
  for (int i = -samplesEachWay; i <= samplesEachWay; ++i) {
    pull += PointAt(walked + static_cast<float>(i) * spacing) - middle;
  }
  return middle + pull / (2.0f * samplesEachWay + 1);
}

Vec3 Route::Heading() const { return Normalized((PointAt(walked + lookAhead) - PointAt(walked)) * onTheLevel); }

Vec3 Route::PointAt(float distance) const {
  const size_t next =
      std::upper_bound(distances.begin() + 1, distances.end(), std::max(distance, 0.0f)) - distances.begin();
  if (next == corners.size()) return corners.back();
  return Lerp(corners[next - 1], corners[next],
              (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

}  // namespace engine
