#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A path being walked: its corners, and how far along them the walker has come. Lengths are taken on the level.
class Route {
 public:
  explicit Route(std::vector<Vec3> corners);

  float Remaining() const { return distances.back() - walked; }
  void Advance(float distance) { walked = std::min(walked + distance, distances.back()); }

  // Where the walker is, with the corners rounded.
  Vec3 Position() const;
  // Where it is making for; zero at the end.
  Vec3 Heading() const;

 private:
  Vec3 PointAt(float distance) const;

  std::vector<Vec3> corners;
  std::vector<float> distances;  // From the start to each corner.
  float walked = 0;
};

}  // namespace engine
