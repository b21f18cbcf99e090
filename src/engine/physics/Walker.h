#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

class RigidBody;

// Private to this folder: moves a walking body without the solver. The figure is a capsule that floats a step's height
// above its soles. It advances in strides too short to pass through anything and is pushed back out of what it meets,
// while rays find the ground under it.
class Walker {
 public:
  explicit Walker(RigidBody& body) : body(body) {}

  void WalkTo(Vec3 position);
  // One frame of standing, falling or flying. Answers the new velocity.
  Vec3 Fall(Vec3 velocity, Vec3 gravity, float seconds);
  // The point, or one on the way to it that is on this side of any wall.
  Vec3 Reach(Vec3 point);

 private:
  struct Neighbour {
    Volume volume;
    RigidBody* looseBody;
    float depthBefore;
  };
  struct Contact {
    Vec3 normal;
    float depth;
  };

  // Takes the figure's size and place, and what is within `range` of it. False when it has no solid collider.
  bool LookAround(float range);
  Contact ContactWith(const Volume& volume) const;
  std::optional<float> GroundHeight() const;

  void Slide(Vec3 way, float escape);
  void Stride(Vec3 way, float escape);
  void PushLooseBodies(Vec3 velocity) const;
  void MoveObject() const;

  RigidBody& body;
  bool isOnGround = false;

  Vec3 start;  // Between the soles, where LookAround found them.
  Vec3 feet;
  float radius = 0;
  float height = 0;
  std::vector<Neighbour> neighbours;
};

}  // namespace engine
