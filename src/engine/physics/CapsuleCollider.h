#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's y axis. With a height of no more than twice its radius it is a ball.
//
//   CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Volume ShapeAt(Vec3 scale) const override;

  Vec3 center;
  float radius = 0.5f;
  float height = 2;  // From tip to tip.
};

}  // namespace engine
