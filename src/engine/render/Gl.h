#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

#include "engine/core/Math.h"

// OpenGL ES 3, for the code that draws. No public header includes this one, and nothing here may be used before a
// frame is drawn: tests and the scripted player run without a context. GL objects last as long as the process.
namespace engine::gl {

// A vertex and a fragment shader, linked. The sources leave out the version and the default precision (high), and
// place their inputs with `layout(location = N)`. A mistake in them throws.
class Program {
 public:
  // `prelude` goes in front of both sources: defines and shared declarations.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

  void Use() const { glUseProgram(id); }

  // Uniforms of the program in use. An int is also how a sampler gets its texture unit.
  void Set(const char* name, int value) const { glUniform1i(Locate(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }
  void Set(const char* name, std::span<const Vec4> values) const {
    glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.data()->x);
  }

 private:
  GLint Locate(const char* name) const { return glGetUniformLocation(id, name); }

  GLuint id;
};

// Each makes the object and leaves it bound. The texture is filtered linearly and clamped at its edges.
GLuint NewVertexArray();
GLuint NewBuffer(GLenum target = GL_ARRAY_BUFFER);
GLuint NewTexture();
// For a texture that has smaller levels and is bound.
void FilterByDistance();

// A texture that can be drawn into. Framebuffer 0 is bound after every call.
class Target {
 public:
  // Does nothing when it has that size already. With GL_RG it has two channels only.
  void Resize(glm::ivec2 newSize, GLenum channels = GL_RGBA);
  // Stretches the corner of another framebuffer over this one.
  void CopyFrom(GLuint source, glm::ivec2 sourceSize) const;

  GLuint texture = NewTexture();
  GLuint framebuffer = 0;

 private:
  glm::ivec2 size;
};

// Feeds an input with `count` floats from the bound buffer: for each vertex, or with a divisor of 1 for each instance.
void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, GLuint divisor = 0);

template <class List>
void Upload(GLenum target, const List& items, GLenum usage = GL_STREAM_DRAW) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

inline void WriteColor(bool on) { glColorMask(on, on, on, on); }

// These count towards the frame's statistics. The first takes 32-bit indices; the second draws four vertices a copy.
void DrawTriangles(int firstIndex, int indexCount, int copies = 1);
void DrawQuads(int copies = 1);

// Software GL places triangles on this thread and fills them in on the others, but only once it is told to. This lets
// the two go on side by side, and DrawTriangles calls it now and then. It does nothing on a graphics card: a phone's
// would store and reload the whole picture each time.
void StartFilling();

// True when the processor does the drawing, where every pixel and triangle is dear.
bool IsSoftware();

}  // namespace engine::gl
