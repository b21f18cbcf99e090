#pragma once

#include "engine/render/Gl.h"

namespace engine::draw {

// Draws one quad for each record. A record is a row of Vec4s, which are the shader's inputs from 0 on.
template <class Record>
class QuadList {
 public:
  QuadList() {
    for (GLuint i = 0; i < sizeof(Record) / sizeof(Vec4); ++i) {
      gl::FloatAttribute(i, 4, sizeof(Record), i * sizeof(Vec4), 1);
    }
  }

  void Draw(const gl::Program& program, const std::vector<Record>& records) const {
    if (records.empty()) return;
    program.Use();
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Upload(GL_ARRAY_BUFFER, records);
    gl::DrawQuads(static_cast<int>(records.size()));
  }

 private:
  GLuint array = gl::NewVertexArray();
  GLuint buffer = gl::NewBuffer();
};

}  // namespace engine::draw
