#pragma once

#include "engine/render/Listed.h"

namespace engine {
class NavAgent;
}  // namespace engine

// Keeps people out of each other, and out of the player's face. It sits between a person's root and its figure, and
// steps the figure aside while the root goes its way. A walker who finds somebody standing in its way, with no room to
// pass, waits where it stands until the way clears; never for long, so that no crowd can ever block a door or an aisle.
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

  // Halts the walk, or lets it go on, as the way ahead allows.
  void WaitOrWalkOn(float seconds);
  bool IsBlocked(const engine::NavAgent& agent) const;
  bool MayWaitFor(const PersonalSpace& other) const;
  bool IsFree(engine::Vec3 place, const PersonalSpace& other) const;

  float loadAhead = 0;
  bool justPlaced = false;
  engine::Vec3 root;
  engine::Vec3 velocity;  // The root's.
  engine::Vec3 offset;    // From the root, along the world's axes.
  float waited = 0;       // Seconds, while it waits.
  float clearFor = 0;     // Seconds that the way has been clear, while it waits.
  float patientAgainIn = 0;
};
