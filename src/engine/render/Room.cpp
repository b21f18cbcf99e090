/*
 * Finds the box of the room that counts and tests whether another box stands in it.
 */
#include "engine/render/Room.h"

namespace engine {

ENGINE_COMPONENT(Room);

Bounds Room::CurrentBounds() {
  constexpr Vec3 nowhere{0, -1e4f, 0};
  if (All().empty()) return {nowhere, nowhere};
  const Room& room = *All().back();
  const Vec3 corner = room.Object().Position() - Vec3(room.size.x, 0, room.size.z) / 2.0f;
  return {corner, corner + room.size};
}

bool StandsInside(const Bounds& box, const Bounds& room) {
  // Lifting the box lets one that rests on the floor pass the strict test.
  constexpr Vec3 headroom{0, 0.5f, 0};
  return glm::all(glm::greaterThan(box.min + headroom, room.min)) &&
         glm::all(glm::lessThan(box.max + headroom, room.max));
}

}  // namespace engine
