#pragma once

#include "engine/render/Listed.h"

// Keeps people out of each other, and out of the player's face. It sits between a person's root and its figure, and
// steps the figure aside while the root goes its way undisturbed, so that no crowd can ever block a door or an aisle.
class PersonalSpace : public engine::Listed<PersonalSpace> {
 public:
  // Between the middles of two people.
  static constexpr float elbowRoom = 0.62f;

 protected:
  void OnStart() override;

 private:
  void OnLateUpdate() override;

  // The step that would clear somebody else.
  engine::Vec3 StepAwayFrom(engine::Vec3 place, engine::Vec3 otherVelocity, float room) const;
  void StayOnWalkableGround();

  engine::Vec3 root;
  engine::Vec3 velocity;  // The root's.
  engine::Vec3 offset;    // From the root, along the world's axes.
};
