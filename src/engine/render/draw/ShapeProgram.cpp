/*
 * Draws batches by position alone, with an empty fragment shader and colour writes off, so that
 * just depth and stencil can change. How those two are tested and written is the caller's to set.
 */
#include "engine/render/draw/ShapeProgram.h"

namespace engine::draw {
namespace {

constexpr std::string_view vertexShader = R"(
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(WorldPosition(), 1.0); }
)";

}  // namespace

ShapeProgram::ShapeProgram() : program(std::string(Batches::shaderInputs).append(vertexShader), "void main() {}") {}

void ShapeProgram::Draw(const Batches& batches, const Mat4& viewProjection, int MeshGeometry::*end) const {
  program.Use();
  program.Set("viewProjection", viewProjection);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const Batch& batch : batches.All()) batches.Draw(batch, 0, batch.Source().*end);
  // Colour writes are global state; left off, they would blank later passes.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace engine::draw
