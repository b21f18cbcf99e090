#pragma once

#include "engine/render/draw/Batches.h"
#include "engine/render/draw/QuadList.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// Draws outlines and debug lines as strokes with round ends. An outline is a stroke along each edge of the silhouette,
// kept off the mesh itself by the stencil: as wide everywhere, and whole at the hardest corner.
class LinePass {
 public:
  LinePass();

  void Draw(const View& view, MeshStore& meshes);

 private:
  struct Stroke {
    Vec4 from;  // w: half its width, in pixels.
    Vec4 to;
    Color color;
  };

  void DrawOutlines(const View& view, MeshStore& meshes);

  gl::Program program;
  QuadList<Stroke> quads;
  gl::Program maskProgram;
  Batches outlined;
};

}  // namespace engine::draw
