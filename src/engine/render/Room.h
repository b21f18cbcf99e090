#pragma once

#include "engine/render/Listed.h"

namespace engine {

// A box along the world's axes, standing on its object, that is lit as an interior: evenly and warmly, in place of the
// cool shade that its roof would give it. Let it end inside the walls. The one switched on last counts.
//
//   Room: {size: [24, 3.6, 10]}
class Room : public Listed<Room> {
 public:
  // In the world. With no room, a point far underground.
  static Bounds CurrentBounds();

  void Describe(Fields& fields) override { fields("size", size); }

  Vec3 size{1};
};

// Whether a box is in the room as furniture is, and so is no part of its walls or ceiling.
bool StandsInside(const Bounds& box, const Bounds& room);

}  // namespace engine
