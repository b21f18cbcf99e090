/*
 * Gathers a soft patch on the ground for each contact shadow that is low, near and in view, and
 * draws them all as quads together. Draw() measures a caster along axes that turn about the
 * upright one only, so its patch lies level. The fragment shader then shades by the distance from
 * a rounded rectangle.
 */
#include "engine/render/draw/ContactShadowPass.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/draw/SceneBlock.h"

namespace engine::draw {
namespace {

constexpr float lift = 0.012f;
constexpr float goneAtHeight = 1.2f;
constexpr float farthest = 45;

// The three inputs mirror Patch, four floats each, so its members must keep their order and the
// padding at its end.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 centerAndStrength;
layout(location = 1) in vec4 rightAndHalf;
layout(location = 2) in vec4 softAndRadius;
out vec2 at;
flat out vec4 shape;
flat out float strength;

void main() {
  at = QUAD_CORNER * (rightAndHalf.zw + softAndRadius.x);
  shape = vec4(rightAndHalf.zw, softAndRadius.xy);
  strength = centerAndStrength.w;
  vec2 offset = rightAndHalf.xy * at.x + vec2(-rightAndHalf.y, rightAndHalf.x) * at.y;
  gl_Position = viewProjection * vec4(centerAndStrength.xyz + vec3(offset.x, 0.0, offset.y), 1.0);
}
)";

constexpr std::string_view fragmentShader = R"(
in vec2 at;
flat in vec4 shape;  // Half its size, its rim, its corners' radius.
flat in float strength;
out vec4 pixel;

void main() {
  float outside = length(max(abs(at) - shape.xy + shape.w, 0.0));
  float shade = 1.0 - smoothstep(max(shape.w - shape.z * 0.4, 0.0), shape.w + shape.z, outside);
  pixel = vec4(skyLight.rgb * vec3(0.17, 0.12, 0.2), 1.0) * (shade * (0.4 + 0.6 * shade) * strength);
}
)";

// The direction on the ground of whichever of the object's axes lies flattest, so that a tipped box keeps its shadow.
Vec3 FlattestAxis(const Mat4& pose) {
  const Vec3 x = Normalized(pose[0]);
  const Vec3 z = Normalized(pose[2]);
  // With x upright and z level, z is chosen; flattening the upright one would leave no direction.
  return Normalized((std::abs(x.y) <= std::abs(z.y) ? x : z) * Vec3(1, 0, 1));
}

}  // namespace

ContactShadowPass::ContactShadowPass() : program(vertexShader, fragmentShader, SceneBlock::Declaration()) {}

void ContactShadowPass::Draw(const View& view) const {
  std::vector<Patch> patches;
  for (const ContactShadow* shadow : ContactShadow::All()) {
    const std::optional<Bounds> caster = shadow->Caster();
    if (!caster) continue;
    const Mat4& pose = shadow->Object().WorldMatrix();
    const Vec3 right = FlattestAxis(pose);
    const glm::mat3 toWorld(right, axis::up, glm::cross(right, axis::up));
    // The axes are of length 1 and at right angles, so the transpose serves as the inverse.
    const Bounds box = caster->Transformed(Mat4(glm::transpose(toWorld)) * pose);

    const float height = std::max(box.min.y, 0.0f);
    // The ground is at height 0: a box that starts at 0.6 gets its patch at 0.012, just clear of
    // the floor.
    const Vec3 center = toWorld * Vec3(box.Center().x, box.min.y - height + lift, box.Center().z);
    const Vec2 half = Vec2(box.Size().x, box.Size().z) / 2.0f;
    const float soft = shadow->soft + height * 0.3f;
    const float reach = glm::length(half) + soft;
    // At a height of 0.6 half the strength is left, at 1.2 none. Distance takes nothing up to 30,
    // half at 37.5 and all at 45.
    const float strength = shadow->strength * Clamp01(1 - height / goneAtHeight) *
                           Clamp01(3 * (1 - glm::distance(center, view.eye) / farthest));
    if (strength <= 0 || right == Vec3() || !view.frustum.Touches({center - reach, center + reach})) continue;

    const float roundest = std::min(half.x, half.y);
    // With halves of 0.5 and 0.3 and a rim of 0.1, a round shadow gets corners of 0.3, another
    // 0.1.
    patches.push_back(
        {center, strength, {right.x, right.z}, half, soft, shadow->round ? roundest : std::min(roundest, soft)});
  }
  quads.Draw(program, patches);
}

}  // namespace engine::draw
