/*
 * Keeps a renderer's world bounds up to date on demand and decides whether it casts a standing
 * shadow. Moves and mesh changes only mark the bounds stale; WorldBounds recomputes them when next
 * asked.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float smallestCaster = 1.7f;  // Metres from corner to corner.

void Gather(const SceneObject& object, const Mat4& toRoot, Search search, std::optional<Bounds>& all) {
  if (const Handle<MeshRenderer> renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->GetMesh()) {
    const Bounds own = renderer->LocalBounds().Transformed(toRoot);
    all = all ? all->Including(own) : own;
  }
  for (const SceneObject* child : object.ChildView()) {
    // Leaves out the whole branch below an inactive child. The root itself is not tested.
    if (!child->IsActiveSelf() && search == Search::ActiveOnly) continue;
    // Scale applies first, then rotation, then position, each relative to the parent.
    const Mat4 placed = glm::translate(toRoot, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation());
    Gather(*child, glm::scale(placed, child->LocalScale()), search, all);
  }
}

}  // namespace

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
  fields("mesh", mesh);
  fields("material", material);
  fields("tint", tint);
  fields("castsShadow", castsShadow);
}

void MeshRenderer::SetMesh(Asset<Mesh> newMesh) {
  mesh = std::move(newMesh);
  boundsAreStale = true;
}

void MeshRenderer::SetTexture(std::shared_ptr<const Bitmap> texture) {
  // Works on a copy, so other renderers that share the material keep their look.
  Material own = material ? *material : Material();
  own.texture = std::move(texture);
  material = std::make_shared<Material>(std::move(own));
}

const Bounds& MeshRenderer::WorldBounds() const {
  if (std::exchange(boundsAreStale, false)) worldBounds = LocalBounds().Transformed(Object().WorldMatrix());
  return worldBounds;
}

bool MeshRenderer::CastsStandingShadow() {
  wasDrawn = true;
  if (!castsShadow || hasMoved) return false;
  // The first test only spares the small things a walk up the tree.
  return glm::length(WorldBounds().Size()) > smallestCaster &&
         glm::length(LocalBounds().Size() * Object().WorldScale()) > smallestCaster;
}

void MeshRenderer::OnMoved() {
  boundsAreStale = true;
  // Only a move after CastsStandingShadow was first asked counts, so placing an object beforehand
  // does not cost it its standing shadow.
  hasMoved = wasDrawn;
}

std::optional<Bounds> BoundsOfMeshes(const SceneObject& root, Search search) {
  std::optional<Bounds> all;
  // Starting from the identity leaves out the root's own placement: the result is in the root's
  // space.
  Gather(root, Mat4(1), search, all);
  return all;
}

}  // namespace engine
