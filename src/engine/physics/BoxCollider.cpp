/*
 * Describes the collider's own fields before the box's, and marks it stale at each SetBox, even
 * when the values are equal.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  box.Describe(fields);
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
  box = {center, size};
  MarkStale();
}

}  // namespace engine
