#pragma once

#include "engine/render/draw/Batches.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// Draws the meshes that are in view, lit.
class SurfacePass {
 public:
  void Prepare(const View& view, MeshStore& meshes, bool withLamps);

  void DrawSolid();
  // These two expect blending, and the depth buffer closed to writing.
  void DrawLabels();
  void DrawTranslucent();

 private:
  // What a program does beyond lighting a plain surface. Software drawing pays for every line of a shader, taken or
  // not, so each combination is a program of its own.
  enum Feature { pictured = 1, glassy = 2, outdoors = 4, lampsByPixel = 8, lampsByVertex = 16, combinations = 32 };

  void Draw(const Batch& batch, int from, int to, GLuint texture, int features = 0);

  Occlusion occlusion;
  Batches batches;
  bool hasLamps = false;
  std::optional<gl::Program> programs[combinations];
};

}  // namespace engine::draw
