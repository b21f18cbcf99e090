#include "engine/physics/LocalBox.h"

#include "engine/scene/Component.h"

namespace engine {

void LocalBox::Describe(Fields& fields) {
  fields("center", center);
  fields("size", size);
}

LocalBox::Fitted LocalBox::On(const SceneObject&) const { return {center.value_or(Vec3(0)), size.value_or(Vec3(1))}; }

Volume LocalBox::ShapeAt(const SceneObject& object, Vec3 scale) const {
  const Fitted fitted = On(object);
  return {.center = fitted.center, .halfSize = glm::abs(fitted.size * scale) * 0.5f};
}

}  // namespace engine
