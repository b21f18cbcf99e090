/*
 * Fills in what data left out of a box, from the mesh or a unit cube, and scales it to half sizes.
 */
#include "engine/physics/LocalBox.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

void LocalBox::Describe(Fields& fields) {
  fields("center", center);
  fields("size", size);
}

LocalBox::Fitted LocalBox::On(const SceneObject& object) const {
  // A given size rules out the mesh, so a missing center is then the origin.
  const Handle<MeshRenderer> renderer = size ? nullptr : object.GetComponent<MeshRenderer>();
  if (!renderer) return {center.value_or(Vec3(0)), size.value_or(Vec3(1))};
  const Bounds bounds = renderer->LocalBounds();
  return {center.value_or(bounds.Center()), bounds.Size()};
}

Volume LocalBox::ShapeAt(const SceneObject& object, Vec3 scale) const {
  const Fitted fitted = On(object);
  return {.center = fitted.center, .halfSize = glm::abs(fitted.size * scale) * 0.5f};
}

}  // namespace engine
