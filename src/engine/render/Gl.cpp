/*
 * Wraps OpenGL ES calls for building shader programs, making objects and drawing. Creation
 * functions leave their object bound, and FilterByDistance and FloatAttribute act on whatever is
 * bound, so they belong right after. DrawTriangles and DrawQuads feed the frame's statistics;
 * DrawTriangles also keeps a running count that StartFilling resets, which paces the flushes under
 * software GL.
 */
#include "engine/render/Gl.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/render/FrameStatistics.h"

namespace engine::gl {
namespace {

// The version directive has to come first in the source, so Attach puts this even before the
// prelude.
constexpr std::string_view heading = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei longestReport = 2048;
constexpr int trianglesPerFlush = 8000;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  const std::string source = std::string(heading).append(prelude).append("\n").append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char report[longestReport] = {};
    glGetShaderInfoLog(shader, longestReport, nullptr, report);
    throw Error(std::string("A shader does not compile: ") + report);
  }
  glAttachShader(program, shader);
  // This only marks the shader for deletion: GL keeps it for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

int trianglesSinceFlush = 0;

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram()) {
  Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
  Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(id);

  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char report[longestReport] = {};
    glGetProgramInfoLog(id, longestReport, nullptr, report);
    throw Error(std::string("Two shaders do not link: ") + report);
  }
}

GLuint NewVertexArray() {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  return array;
}

GLuint NewBuffer(GLenum target) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  return buffer;
}

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void FilterByDistance() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

void Target::Resize(glm::ivec2 newSize, GLenum channels) {
  // The exchange has already stored the new size when it compares, so the lines below read `size`,
  // not the old value.
  if (std::exchange(size, newSize) == newSize) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, channels == GL_RG ? GL_RG8 : GL_RGBA8, size.x, size.y, 0, channels, GL_UNSIGNED_BYTE,
               nullptr);
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Target::CopyFrom(GLuint source, glm::ivec2 sourceSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Equal sizes copy pixel for pixel; any other size is smoothed as it is stretched.
  glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    sourceSize == size ? GL_NEAREST : GL_LINEAR);
  // GL_FRAMEBUFFER stands for both the read and the draw binding, so one call resets the two set
  // above.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(location);
  // GL records the buffer bound to GL_ARRAY_BUFFER at this moment, so that buffer must be bound
  // first. The offset is in bytes, passed as a pointer.
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

void DrawTriangles(int firstIndex, int indexCount, int copies) {
  if (indexCount == 0 || copies == 0) return;
  // GL wants the start in bytes: index 300 begins at byte 1200.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), copies);
  // 36 indices in 10 copies make 12 * 10 = 120 triangles.
  const int triangles = indexCount / 3 * copies;
  FrameStatistics::Latest().CountCall(triangles);
  trianglesSinceFlush += triangles;
  if (trianglesSinceFlush >= trianglesPerFlush) StartFilling();
}

void DrawQuads(int copies) {
  if (copies == 0) return;
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, copies);
  // A strip of four vertices is two triangles. They do not count towards the next flush.
  FrameStatistics::Latest().CountCall(2 * copies);
}

void StartFilling() {
  trianglesSinceFlush = 0;
  if (IsSoftware()) glFlush();
}

bool IsSoftware() {
  // Asked once, at the first call, which therefore needs a current context; later calls reuse the
  // answer.
  static const bool software = [] {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
  }();
  return software;
}

}  // namespace engine::gl
