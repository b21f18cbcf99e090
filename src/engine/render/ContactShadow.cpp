/*
 * Tells which box casts the shadow: a flat one of the given size, or else the bounds of the
 * meshes.
 */
#include "engine/render/ContactShadow.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_COMPONENT(ContactShadow);

void ContactShadow::Describe(Fields& fields) {
  fields("size", size);
  fields("soft", soft);
  fields("strength", strength);
  fields("round", round);
}

std::optional<Bounds> ContactShadow::Caster() const {
  if (size) return Bounds{Vec3(size->x, 0, size->y) / -2.0f, Vec3(size->x, 0, size->y) / 2.0f};
  // An empty result is not remembered, so the next call looks again.
  if (!fitted) fitted = BoundsOfMeshes(Object());
  return fitted;
}

}  // namespace engine
