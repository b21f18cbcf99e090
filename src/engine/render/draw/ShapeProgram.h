#pragma once

#include "engine/render/draw/Batches.h"

namespace engine::draw {

// Draws only where batches are, into the depth or the stencil buffer.
class ShapeProgram {
 public:
  ShapeProgram();

  // Each batch from its first index to the one that `end` names.
  void Draw(const Batches& batches, const Mat4& viewProjection, int MeshGeometry::*end) const;

 private:
  gl::Program program;
};

}  // namespace engine::draw
