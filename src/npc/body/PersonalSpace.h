#pragma once

#include "engine/render/Listed.h"

// Keeps people out of each other, and out of the player's face. It sits between a person's root and its figure, and
// steps the figure aside while the root goes its way undisturbed, so that no crowd can ever block a door or an aisle.
class PersonalSpace : public engine::Listed<PersonalSpace> {
 public:
  // The others also keep clear of what the person carries this far in front of it.
  void SetLoadAhead(float distance) { loadAhead = distance; }

 protected:
  void OnStart() override;
  // After every walk of the frame, the street's late ones included, so that it sees where everybody stands now.
  bool StepsLast() const override { return true; }

 private:
  void OnLateUpdate() override;

  // The step that would clear somebody else by `room`.
  engine::Vec3 StepAwayFrom(engine::Vec3 place, engine::Vec3 otherVelocity, float room) const;
  void StayOnWalkableGround();
  // However the steps came out, nobody is left standing inside somebody else.
  static void PartTheCrowd();
  engine::Vec3 Figure() const { return root + offset; }

  float loadAhead = 0;
  bool justPlaced = false;
  engine::Vec3 root;
  engine::Vec3 velocity;  // The root's.
  engine::Vec3 offset;    // From the root, along the world's axes.
};
