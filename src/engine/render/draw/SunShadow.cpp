/*
 * Draws standing scenery, flattened along the sunbeams onto the ground, into a two-channel map and
 * binds it for shaders to read. Refresh aims the map anew when the eye has strayed, lists the
 * casters that touch it, and redraws if the list or the aim changed. Aiming comes first, since its
 * matrix decides which casters lie on the map.
 */
#include "engine/render/draw/SunShadow.h"

#include "engine/render/Lighting.h"
#include "engine/render/Room.h"

namespace engine::draw {
namespace {

constexpr int mapSize = 1024;
constexpr float mapMetres = 72;
constexpr float highest = 14;
constexpr float wander = 12;  // How far the eye may go from the centre.

// The near plane falls at height 0.006 * 14 = 0.084 metres. The factor 0.2 keeps scenery far above
// 14 metres from being clipped at the other end.
constexpr std::string_view vertexShader = R"(
uniform mat4 worldToMap;
out vec3 at;

void main() {
  at = (worldToMap * vec4(WorldPosition(), 1.0)).xyz;
  // The near plane cuts away the ground itself.
  gl_Position = vec4(at.xy * 2.0 - 1.0, (at.z - 0.006) * 0.2 - 1.0, 1.0);
}
)";

constexpr std::string_view fragmentShader = R"(
in vec3 at;
out vec4 pixel;

void main() {
  // Shadows fade towards the rim, and all beyond it is sunny.
  vec2 toRim = 0.5 - abs(at.xy - 0.5);
  pixel = vec4(min(at.z, 1.0), 1.0, 0.0, 0.0) * clamp(min(toRim.x, toRim.y) * 16.0 - 0.05, 0.0, 1.0);
}
)";

}  // namespace

SunShadow::SunShadow() : program(std::string(Batches::shaderInputs).append(vertexShader), fragmentShader) {
  sketch.Resize(glm::ivec2(2 * mapSize), GL_RG);
  map.Resize(glm::ivec2(mapSize), GL_RG);
}

void SunShadow::Aim(Vec3 eye) {
  center = eye;
  const Vec3 sun = lighting::Settings().towardsSun;
  // By whole texels, so that the shadows' edges stay as they were.
  const Vec2 middle = glm::round(Vec2(eye.x, eye.z) / mapMetres * float{mapSize}) / float{mapSize};
  // Slides each point down its sunbeam to the ground: with the sun at (0.6, 0.8, 0), a point 4
  // metres up moves by 4 * 0.6 / 0.8 = 3 metres against x and keeps its height as 4 / 14. The
  // sun's y divides, so it must not be zero.
  worldToMap = {Vec4(1 / mapMetres, 0, 0, 0), Vec4(-Vec2(sun.x, sun.z) / sun.y / mapMetres, 1 / highest, 0),
                Vec4(0, 1 / mapMetres, 0, 0), Vec4(0.5f - middle, 0, 1)};
}

void SunShadow::Refresh(const View& view, MeshStore& meshes) {
  const bool wandered = !center || glm::distance(*center, view.eye) > wander;
  if (wandered) Aim(view.eye);

  const Bounds room = Room::CurrentBounds();
  std::vector<const MeshRenderer*> renderers;
  std::vector<Caster> casters;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    // The roof shades furniture anyway, and every rack that was moved would cost a new map.
    if (!renderer->CastsStandingShadow() || StandsInside(renderer->WorldBounds(), room)) continue;
    const Bounds onMap = renderer->WorldBounds().Transformed(worldToMap);
    if (std::min(onMap.max.x, onMap.max.y) < 0 || std::max(onMap.min.x, onMap.min.y) > 1) continue;
    renderers.push_back(renderer);
    casters.push_back({renderer->GetMesh().get(), renderer->Object().WorldMatrix()});
  }

  if (wandered || casters != drawn) {
    drawn = std::move(casters);
    batches.Clear();
    for (const MeshRenderer* renderer : renderers) batches.Add(*renderer, meshes);
    batches.Upload();
    DrawMap();
  }

  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(GL_TEXTURE_2D, map.texture);
  // SurfacePass binds its pictures without naming a unit, so unit 0 must be the active one again.
  glActiveTexture(GL_TEXTURE0);
}

void SunShadow::DrawMap() {
  glBindFramebuffer(GL_FRAMEBUFFER, sketch.framebuffer);
  glViewport(0, 0, 2 * mapSize, 2 * mapSize);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Where casters overlap, each channel keeps its largest value, so their order does not matter.
  // The usual equation has to return afterwards for passes that blend.
  glBlendEquation(GL_MAX);
  program.Use();
  program.Set("worldToMap", worldToMap);
  for (const Batch& batch : batches.All()) {
    if (!batch.translucent) batches.Draw(batch, 0, batch.Source().labelsStart);
  }
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
  map.CopyFrom(sketch.framebuffer, glm::ivec2(2 * mapSize));
}

}  // namespace engine::draw
