#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

inline Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

// From a point to the edge of a rectangle about the origin, negative inside.
inline float DistanceToRoundedRect(Vec2 point, Vec2 halfSize, float radius) {
  const Vec2 beyond = glm::abs(point) - halfSize + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// A picture to work on: premultiplied colours from 0 to 1, bottom row first. Around it all is clear.
class Raster {
 public:
  Raster() = default;
  explicit Raster(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}
  explicit Raster(const Bitmap& bitmap);

  Bitmap ToBitmap() const;

  glm::ivec2 Size() const { return size; }
  Vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Vec4 Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < size.x && y < size.y ? pixels[static_cast<size_t>(y) * size.x + x] : Vec4();
  }
  // Blends the four pixels around a point; their centres are at the halves.
  Vec4 Sample(Vec2 point) const;

  // Calls `visit(x, y, pixel)` for each.
  template <class Visit>
  void ForEach(Visit visit) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) visit(x, y, At(x, y));
    }
  }

  // Lays another picture over this one.
  void Draw(const Raster& above, glm::ivec2 corner);

  Raster Resized(glm::ivec2 newSize) const;
  // With a clear margin on every side.
  Raster Padded(int margin) const;
  // An edge becomes about `width` pixels wide.
  Raster Blurred(float width) const;
  // Its white silhouette, grown by `reach` pixels.
  Raster Silhouette(float reach) const;

 private:
  // Each row becomes a column, in which every pixel is a weighted mean of the row's pixels within `reach`.
  Raster FilteredAndTurned(int newWidth, float reach) const;

  glm::ivec2 size;
  std::vector<Vec4> pixels;
};

}  // namespace engine
