#include "engine/render/draw/EdgeSmoothing.h"

#include "engine/render/draw/SceneBlock.h"

namespace engine::draw {
namespace {

constexpr std::string_view vertexShader = "void main() { gl_Position = vec4(QUAD_CORNER, 0.0, 1.0); }";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
out vec4 pixel;

vec3 Near(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) / screen.xy, 0.0).rgb; }
float Brightness(vec2 offset) { return dot(Near(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  vec2 steepness = abs(along);
  if (max(steepness.x, steepness.y) < 0.035) discard;

  // The nearer an edge is to level or upright, the longer its steps.
  along /= max(steepness.x, steepness.y);
  along *= min(0.45 / (min(abs(along.x), abs(along.y)) + 0.02), 1.6);
  pixel = vec4((Near(along) + Near(-along) + Near(along * 0.3) + Near(along * -0.3)) * 0.25, 1.0);
}
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing() : program(vertexShader, fragmentShader, SceneBlock::Declaration()) {}

void EdgeSmoothing::Apply(glm::ivec2 screen) {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  if (samples > 1) return;

  glBindTexture(GL_TEXTURE_2D, copy);
  if (std::exchange(copySize, screen) != screen) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, screen.x, screen.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  }
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, screen.x, screen.y);
  program.Use();
  glBindVertexArray(noVertices);
  gl::DrawQuads();
}

}  // namespace engine::draw
