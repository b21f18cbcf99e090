#pragma once

#include <optional>

#include "engine/physics/Volume.h"

namespace engine {

class Fields;
class SceneObject;

// A box in an object's own space, as data gives it. Without a size it fits the object's mesh, or is a unit cube where
// there is none.
struct LocalBox {
  struct Fitted {
    Vec3 center;
    Vec3 size;
  };

  std::optional<Vec3> center;
  std::optional<Vec3> size;

  void Describe(Fields& fields);
  Fitted On(const SceneObject& object) const;
  // The box at that scale, with its centre still in the object's own space.
  Volume ShapeAt(const SceneObject& object, Vec3 scale) const;
};

}  // namespace engine
