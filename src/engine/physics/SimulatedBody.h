#pragma once

#include <vector>

#include "engine/physics/BulletTypes.h"

namespace engine {

class RigidBody;

// Private to this folder: a loose body as the solver has it. Its object is shown between the last two steps, so that it
// moves smoothly at any frame rate.
class SimulatedBody {
 public:
  explicit SimulatedBody(RigidBody& owner);
  ~SimulatedBody();

  // Takes over the owner's colliders and settings, and its pose if someone else has written that.
  void Rebuild();
  void SetVelocity(Vec3 velocity);
  bool IsAsleep() const { return body.isInWorld() && !body.isActive(); }
  // Answers the velocity.
  Vec3 FinishStep();
  void Show(float stepFraction);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
  };

  Pose ObjectPose() const;
  bool BuildShape();
  void ApplySettings();
  void StopAtWalls();

  RigidBody& owner;
  std::vector<std::unique_ptr<btConvexShape>> parts;
  std::unique_ptr<btCompoundShape> shape;
  btRigidBody body{1, nullptr, nullptr};
  Vec3 centerOfMass;  // From the object's origin, along its axes.
  float coreRadius = 0;

  // Of the object's origin.
  Pose previous, current, shown;
};

}  // namespace engine
