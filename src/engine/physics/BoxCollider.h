#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LocalBox.h"

namespace engine {

// A box-shaped collider. Until it is given a size it fits the object's mesh.
//
//   BoxCollider: {size: [2, 1, 0.5], center: [0, 0.5, 0]}
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  // In the object's own space. Setting one leaves the other as it is.
  Vec3 Size() const { return box.On(Object()).size; }
  Vec3 Center() const { return box.On(Object()).center; }
  void SetSize(Vec3 size) { SetBox(Center(), size); }
  void SetCenter(Vec3 center) { SetBox(center, Size()); }

 private:
  Volume ShapeAt(Vec3 scale) const override { return box.ShapeAt(Object(), scale); }
  void SetBox(Vec3 center, Vec3 size);

  LocalBox box;
};

}  // namespace engine
