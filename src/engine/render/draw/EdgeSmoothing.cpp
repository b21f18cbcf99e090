/*
 * Smooths the finished picture in two passes over the whole screen: one marks the edges in the
 * stencil, the other blurs the marked pixels. Both read a copy, because the blur writes to the
 * picture it came from. The marking sets its bit but clears none, so that bit must be clear
 * beforehand.
 */
#include "engine/render/draw/EdgeSmoothing.h"

#include "engine/render/draw/SceneBlock.h"

namespace engine::draw {
namespace {

constexpr std::string_view vertexShader = "void main() { gl_Position = vec4(QUAD_CORNER, 0.0, 1.0); }";

constexpr std::string_view reading = R"(
uniform sampler2D picture;

float Brightness(ivec2 offset) {
  ivec2 at = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(screen.xy) - 1);
  return dot(texelFetch(picture, at, 0).rgb, vec3(0.35, 0.5, 0.15));
}
)";

// Pixels are shaded in blocks of four that share what they read, so two reads are enough to find an edge.
constexpr std::string_view findShader = R"(
void main() {
  float own = Brightness(ivec2(0));
  float beyond = Brightness((ivec2(gl_FragCoord.xy) & 1) * 2 - 1);
  if (max(max(fwidth(own), 0.6 * fwidth(beyond)), abs(own - beyond)) < 0.06) discard;
}
)";

constexpr std::string_view blurShader = R"(
out vec4 pixel;

vec3 Near(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) / screen.xy, 0.0).rgb; }

void main() {
  float rising = Brightness(ivec2(1, 1)) - Brightness(ivec2(-1, -1));
  float falling = Brightness(ivec2(1, -1)) - Brightness(ivec2(-1, 1));
  vec2 along = vec2(falling - rising, falling + rising);
  along /= max(max(abs(along.x), abs(along.y)), 0.03);
  // The nearer an edge is to level or upright, the longer its steps.
  along *= mix(1.8, 0.8, min(abs(along.x), abs(along.y)));
  pixel = vec4((Near(along) + Near(-along) + Near(along * 0.3) + Near(along * -0.3)) * 0.25, 1.0);
}
)";

gl::Program MakeProgram(std::string_view shader) {
  return {vertexShader, std::string(reading).append(shader), SceneBlock::Declaration()};
}

}  // namespace

EdgeSmoothing::EdgeSmoothing() : find(MakeProgram(findShader)), blur(MakeProgram(blurShader)) {}

void EdgeSmoothing::Apply(glm::ivec2 screen) {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  if (samples > 1) return;

  copy.Resize(screen);
  copy.CopyFrom(0, screen);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  // The shaders take no vertex inputs, yet a core profile needs some array bound to draw.
  glBindVertexArray(noVertices);

  // The edges are marked in the stencil first, which lets the dearer shader skip the rest of the screen.
  constexpr GLint edgeBit = 2;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, edgeBit, edgeBit);
  // A pixel that the shader discards leaves the stencil alone, so the bit lands on edges only.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  gl::WriteColor(false);
  find.Use();
  gl::DrawQuads();

  glStencilFunc(GL_EQUAL, edgeBit, edgeBit);
  // The blur reads the marks and keeps them as they are.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  gl::WriteColor(true);
  blur.Use();
  gl::DrawQuads();
  glDisable(GL_STENCIL_TEST);
}

}  // namespace engine::draw
