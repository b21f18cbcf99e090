/*
 * Paints the sky on a screen-filling quad, working out each pixel from its view direction and the
 * colours in the scene block. That block must hold the frame's values before Draw is called.
 */
#include "engine/render/draw/SkyPass.h"

#include "engine/render/draw/SceneBlock.h"

namespace engine::draw {
namespace {

// The w of 0 keeps translation out of the direction, and depth 1 puts the quad on the far plane,
// behind anything nearer.
constexpr std::string_view vertexShader = R"(
out vec3 direction;

void main() {
  direction = (screenToDirection * vec4(QUAD_CORNER, 1.0, 0.0)).xyz;
  gl_Position = vec4(QUAD_CORNER, 1.0, 1.0);
}
)";

// Height grades horizon into zenith: ray.y 0.4 gives low 0.5 and height 1 - 0.125 = 0.875. At the
// horizon and below it is 0, which also puts out sun and stars. The cell number wraps at 11, so
// the clouds match where atan jumps. Sideways a cloud reaches at most 1.75 * 0.17 = 0.30 from a
// centre at least 0.35 inside its cell; wider puffs would be cut off at the border.
constexpr std::string_view fragmentShader = R"(
in vec3 direction;
out vec4 pixel;

vec3 Scatter(vec2 cell) {
  vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973) + 0.37);
  mixed += dot(mixed, mixed.yxz + 33.33);
  return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}

// One cloud of four puffs on a flat base in each cell of two belts round the sky. x: its cover, y: its shading.
vec2 Cloud(vec2 angles) {
  const float cellsRound = 11.0;
  float belt = step(0.33, angles.y);
  vec2 at = vec2(angles.x + eye.w * 0.003 + belt * 0.3, angles.y - 0.09 - belt * 0.24) * (cellsRound / 6.283185);
  vec3 chance = Scatter(vec2(mod(floor(at.x), cellsRound), belt));
  at = vec2(fract(at.x) - 0.35 - 0.3 * chance.x, (at.y - 0.05 - 0.15 * chance.y) * 1.3) / (0.09 + 0.08 * chance.z);
  at.x *= chance.x < 0.5 ? 1.0 : -1.0;
  float outside = min(min(distance(at, vec2(-1.3, 0.15)) - 0.45, distance(at, vec2(-0.45, 0.45)) - 0.75),
                      min(distance(at, vec2(0.5, 0.3)) - 0.6, distance(at, vec2(1.25, 0.1)) - 0.4));
  outside = max(min(outside, length(vec2(max(abs(at.x) - 1.2, 0.0), at.y - 0.05)) - 0.3), -0.15 - at.y);
  return vec2(clamp(-outside * 30.0, 0.0, 1.0) * step(0.22, fract(chance.y * 7.0)), clamp(0.6 - at.y, 0.0, 1.0));
}

float Star(vec2 angles) {
  vec2 at = angles * 22.0;
  vec3 chance = Scatter(floor(at));
  return clamp(1.2 - distance(fract(at), 0.1 + 0.8 * chance.xy) * 24.0, 0.0, 1.0) * chance.z * chance.z;
}

void main() {
  vec3 ray = normalize(direction);
  float low = 1.0 - clamp(ray.y * 1.25, 0.0, 1.0);
  float height = 1.0 - low * low * low;
  float sunward = max(dot(ray, towardsSun.xyz), 0.0);
  sunward *= sunward;
  sunward *= sunward;
  vec3 color = mix(horizon.rgb, zenith.rgb, height) + sun.rgb * (sunward * sunward * height);

  vec2 angles = vec2(atan(ray.x, ray.z), ray.y);
  color += Star(angles) * height * nightGlow.a * nightGlow.a;
  vec2 cloud = Cloud(angles);
  color = mix(color, mix(clouds.rgb, color, 0.35 * cloud.y), cloud.x * (0.55 + 0.45 * height));
  pixel = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : program(vertexShader, fragmentShader, SceneBlock::Declaration()) {}

void SkyPass::Draw() const {
  program.Use();
  // A core profile needs a vertex array bound even when the corners come from gl_VertexID.
  glBindVertexArray(noVertices);
  gl::DrawQuads();
}

}  // namespace engine::draw
