#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Multiplying by this drops a vector's height.
inline constexpr Vec3 onTheLevel{1, 0, 1};

// A box or a capsule, somewhere in the world. The geometry here is exact, whatever the sizes and distances.
struct Volume {
  enum class Form { Box, Capsule };

  struct Entry {
    float distance;
    Vec3 normal;
  };

  Form form = Form::Box;
  Vec3 center;
  Quat rotation;
  Vec3 halfSize;  // A capsule stands along y, and x and z are its radius.

  // Half the distance between the centres of a capsule's caps.
  float HalfSpine() const { return halfSize.y - halfSize.x; }

  // This volume, whose centre is in the object's own space, as it stands in the world.
  Volume PlacedOn(const SceneObject& object) const;

  Bounds GetBounds() const;
  // A point inside is its own nearest.
  Vec3 NearestPoint(Vec3 point) const;
  // Where the ray comes in. One that starts inside never does.
  std::optional<Entry> Intersect(const Ray& ray) const;
};

}  // namespace engine
