#pragma once

#include "engine/render/Gl.h"

namespace engine::draw {

// Where the screen is not multisampled: blurs the finished picture along its edges, to take the steps out of them.
class EdgeSmoothing {
 public:
  EdgeSmoothing();

  void Apply(glm::ivec2 screen);

 private:
  gl::Program find, blur;
  GLuint noVertices = gl::NewVertexArray();
  gl::Target copy;
};

}  // namespace engine::draw
