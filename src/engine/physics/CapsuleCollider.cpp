/*
 * Describes a capsule to data and sizes it: radius 0.5 and height 2 at scale (1, 2, 3) give half
 * sizes of 1.5, 2 and 1.5.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ENGINE_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("center", center);
  fields("radius", radius);
  fields("height", height);
}

Volume CapsuleCollider::ShapeAt(Vec3 scale) const {
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  return {.form = Volume::Form::Capsule,
          .center = center,
          .halfSize = {scaledRadius, std::max(height * scale.y / 2, scaledRadius), scaledRadius}};
}

}  // namespace engine
