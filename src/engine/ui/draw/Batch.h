#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The textured polygons of one frame, in the order of drawing. Neighbours with the same texture share a draw call.
class Batch {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // Premultiplied.
    float greying;
  };

  // A convex one.
  void AddPolygon(std::span<const Vertex> corners, uint32_t texture);

  // Blends them over the frame and empties itself.
  void Draw(const Mat4& toClipSpace, bool testDepth);

 private:
  struct Run {
    uint32_t texture;
    size_t end;  // Among the indices.
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
};

}  // namespace engine
