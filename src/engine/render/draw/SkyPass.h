#pragma once

#include "engine/render/Gl.h"

namespace engine::draw {

// Fills what no mesh covers with a graded sky, drifting clouds and, at night, stars.
class SkyPass {
 public:
  SkyPass();

  void Draw() const;

 private:
  gl::Program program;
  GLuint noVertices = gl::NewVertexArray();
};

}  // namespace engine::draw
