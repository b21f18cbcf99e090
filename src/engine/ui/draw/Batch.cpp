/*
 * Gathers convex polygons into shared lists of vertices and indices, and draws them with one
 * shader. Each run spans the consecutive indices of one texture, so the order of adding is the
 * order of blending. The GL objects are made at the first draw that has something to show and
 * serve every batch.
 */
#include "engine/ui/draw/Batch.h"

#include "engine/render/Gl.h"

namespace engine {
namespace {

// The share of grey is flat: a triangle takes it from one corner, so the corners of a polygon
// should agree on it.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float greying;
uniform mat4 toClipSpace;
out vec2 texturePoint;
out vec4 tint;
flat out float greyShare;
void main() {
  texturePoint = uv;
  tint = color;
  greyShare = greying;
  gl_Position = toClipSpace * vec4(position, 1.0);
})";

// The bias keeps far lettering sharp.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D atlas;
in vec2 texturePoint;
in vec4 tint;
flat in float greyShare;
out vec4 result;
void main() {
  vec4 color = texture(atlas, texturePoint, -0.6) * tint;
  float paleGrey = dot(color, vec4(0.24, 0.47, 0.09, 0.2));
  result = vec4(mix(color.rgb, vec3(paleGrey), greyShare), color.a);
})";

// The members are made before the constructor's body runs, so the buffers exist when the
// attributes are described. A GL context must be current by then.
struct Pipeline {
  Pipeline() {
    using Vertex = Batch::Vertex;
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    gl::FloatAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, greying));
  }

  gl::Program program{vertexSource, fragmentSource};
  GLuint vertexArray = gl::NewVertexArray();
  GLuint vertexBuffer = gl::NewBuffer();
  GLuint indexBuffer = gl::NewBuffer(GL_ELEMENT_ARRAY_BUFFER);
};

}  // namespace

void Batch::AddPolygon(std::span<const Vertex> corners, uint32_t texture) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // A fan around the first corner: after 10 vertices, a quad adds 10, 11, 12 and 10, 12, 13. Fewer
  // than three corners add no triangle.
  for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
  if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
  runs.back().end = indices.size();
}

void Batch::Draw(const Mat4& toClipSpace, bool testDepth) {
  if (runs.empty()) return;
  static const Pipeline pipeline;
  pipeline.program.Use();
  pipeline.program.Set("toClipSpace", toClipSpace);
  glBindVertexArray(pipeline.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, pipeline.vertexBuffer);
  gl::Upload(GL_ARRAY_BUFFER, vertices);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices);

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The colours are already multiplied by their alpha, hence the factor of one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is never written here, so the polygons cover each other by their order alone.
  glDepthMask(GL_FALSE);
  testDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  // A label may lie right on the surface that carries it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);

  glActiveTexture(GL_TEXTURE0);
  size_t start = 0;
  for (const Run& run : runs) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    gl::DrawTriangles(static_cast<int>(start), static_cast<int>(run.end - start));
    start = run.end;
  }

  // Culling and the depth test stay as they were set above; later drawing must choose its own.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  vertices.clear();
  indices.clear();
  runs.clear();
}

}  // namespace engine
