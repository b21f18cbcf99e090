#pragma once

#include "engine/render/Listed.h"

namespace engine {

// A soft patch on the floor (y 0) under something that stands or walks; it fades as the thing is lifted. Scenery can
// have a `shadow` shape in its model instead.
//
//   ContactShadow: {}                                fits the meshes of the object and its children
//   ContactShadow: {size: [0.5, 0.5], round: true}   a person's
class ContactShadow : public Listed<ContactShadow> {
 public:
  void Describe(Fields& fields) override;

  // What casts it, in the object's own space. Empty when there is nothing.
  std::optional<Bounds> Caster() const;

  std::optional<Vec2> size;  // Along x and z, about the object's origin.
  float soft = 0.26f;        // The width of its rim.
  float strength = 0.42f;
  bool round = false;

 protected:
  void OnChildrenChanged() override { fitted.reset(); }

 private:
  mutable std::optional<Bounds> fitted;
};

}  // namespace engine
