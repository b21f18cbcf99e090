#include "engine/render/draw/SunShadow.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Lighting.h"
#include "engine/render/Room.h"

namespace engine::draw {
namespace {

constexpr int mapSize = 2048;
constexpr float reach = 38;  // Metres to each side.
constexpr float depthReach = 80;
constexpr float wander = 14;  // How far the eye may go from the centre.

// Furniture is left out: the roof shades it anyway, and every rack that was moved would cost a new map.
bool IsIndoors(const Bounds& box, const Bounds& room) {
  constexpr Vec3 belowCeiling{0, 0.5f, 0};
  return glm::all(glm::greaterThan(box.min + belowCeiling, room.min)) &&
         glm::all(glm::lessThan(box.max + belowCeiling, room.max));
}

}  // namespace

SunShadow::SunShadow() : map(gl::NewTexture()) {
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, mapSize, mapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SunShadow::Aim(Vec3 eye) {
  center = eye;
  const Quat toSunView = glm::conjugate(LookRotation(-lighting::Settings().towardsSun));
  // By whole texels, so that the shadows' edges stay as they were.
  constexpr float texel = 2 * reach / mapSize;
  const Vec3 middle = glm::round(toSunView * Vec3(eye.x, 0, eye.z) / texel) * texel;
  const Vec3 low = middle - Vec3(reach, reach, depthReach);
  const Vec3 high = middle + Vec3(reach, reach, depthReach);
  viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(toSunView);
}

void SunShadow::Refresh(const View& view, MeshStore& meshes) {
  const bool wandered = !center || glm::distance(*center, view.eye) > wander;
  if (wandered) Aim(view.eye);

  const Frustum frustum(viewProjection);
  const Bounds room = Room::CurrentBounds();
  std::vector<const MeshRenderer*> renderers;
  std::vector<Caster> casters;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->CastsStandingShadow()) continue;
    if (IsIndoors(renderer->WorldBounds(), room) || !frustum.Touches(renderer->WorldBounds())) continue;
    renderers.push_back(renderer);
    casters.push_back({renderer->GetMesh().get(), renderer->Object().WorldMatrix()});
  }

  if (wandered || casters != drawn) {
    drawn = std::move(casters);
    batches.Clear();
    for (const MeshRenderer* renderer : renderers) batches.Add(*renderer, meshes);
    batches.Upload();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, mapSize, mapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, and so all that lies beyond the map is sunny.
    glScissor(1, 1, mapSize - 2, mapSize - 2);
    glEnable(GL_SCISSOR_TEST);
    program.Draw(batches, viewProjection, &MeshGeometry::labelsStart);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(GL_TEXTURE_2D, map);
  glActiveTexture(GL_TEXTURE0);
}

Mat4 SunShadow::Matrix() const { return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection; }

}  // namespace engine::draw
