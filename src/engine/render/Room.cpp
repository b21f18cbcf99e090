#include "engine/render/Room.h"

namespace engine {

ENGINE_COMPONENT(Room);

Bounds Room::WorldBounds() const {
  const Vec3 corner = Object().Position() - Vec3(size.x, 0, size.z) / 2.0f;
  return {corner, corner + size};
}

}  // namespace engine
