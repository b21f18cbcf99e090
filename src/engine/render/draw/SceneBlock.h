#pragma once

#include <string>

#include "engine/render/Gl.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// The camera and the light of the frame, in one uniform block that all the world's shaders read.
class SceneBlock {
 public:
  // The block in GLSL, for a program's prelude.
  static std::string Declaration();

  // Answers whether any lamp shines.
  bool Upload(const View& view, const Mat4& worldToShadow) const;

 private:
  GLuint buffer = gl::NewBuffer(GL_UNIFORM_BUFFER);
};

}  // namespace engine::draw
