#pragma once

#include <deque>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/render/Listed.h"

namespace engine {
class Camera;
class NavAgent;
}  // namespace engine

// Keeps people out of each other, and out of the player's face. It sits between a person's root and its figure: the
// root goes its way, and the figure walks after it, stepping aside for others as a person would. The figure only ever
// walks: over the walkable ground, or the way that its root has just gone round a corner, never through a wall, a rack
// or a counter, no faster than a brisk step, and never nearer to anybody than a body is wide. Where it cannot keep up,
// its walk waits for it. A walker who finds somebody standing in its way, with no room to pass, waits where it stands
// until the way clears; never for long, so that no crowd can ever block a door or an aisle, and then it goes round, or
// backs off, as the others let it. Whoever stands steps out of the way that a walker's figure has yet to go after its
// root.
class PersonalSpace : public engine::Listed<PersonalSpace> {
 public:
  // The others also keep clear of what the person carries this far in front of it.
  void SetLoadAhead(float distance) { loadAhead = distance; }

  // The game has put the person where its root stands now, when it comes into the world or back from a save, or onto
  // a new way. The figure stands there at once, rather than walking there; among others, it is put a little aside.
  void Place();
  // Rises with every placing, so that whoever watches the figures knows which of their moves were no steps.
  int Placements() const { return placements; }
  // The figure is so far behind, or aside, that its walk must wait for it.
  bool IsLeftBehind() const;

 protected:
  void OnStart() override { Place(); }
  void OnEnable() override;

 private:
  // Everybody's steps of one frame, after all the walks.
  static void Settle();
  void FollowRoot(float seconds);
  void Step(float seconds);

  // The step from `here` that would clear somebody else by `room`.
  engine::Vec3 StepAwayFrom(engine::Vec3 here, engine::Vec3 place, engine::Vec3 otherVelocity, float room) const;
  // The point nearest to `place` on the level between the figure and its root.
  engine::Vec3 WayTowards(engine::Vec3 place) const;
  // Where the figure heads for when a wall or a rack stands between it and its root: the furthest point of the way
  // that the root went which it can walk to straight, and false where it can reach none but the next one.
  std::pair<engine::Vec3, bool> AlongTrail();
  bool WalksStraightTo(engine::Vec3 place) const;
  // What of the step from the figure towards `to` the ground and the others let it take.
  engine::Vec3 OverGround(engine::Vec3 to) const;
  engine::Vec3 KeepingClear(engine::Vec3 to, bool overGround);
  bool StaysClear(engine::Vec3 place) const;
  // Whose face the figure never steps into.
  engine::Handle<engine::Camera> Viewer() const;
  engine::Vec3 FreeSpotNear(engine::Vec3 place) const;

  // Halts the walk, or lets it go on, as the way ahead allows.
  void WaitOrWalkOn(float seconds);
  void MakeWayOrNot(bool walking, float seconds);
  bool IsBlocked(const engine::NavAgent& agent) const;
  bool MayWaitFor(const PersonalSpace& other) const;
  bool IsFree(engine::Vec3 place, const PersonalSpace& other) const;

  float loadAhead = 0;
  int placements = 0;
  bool keepsToGround = false;
  bool walks = false;  // Its walk has a way ahead.
  engine::Vec3 root;
  engine::Vec3 figure;    // Where the figure stood when everybody last stepped.
  engine::Vec3 offset;    // Of the figure from the root, along the world's axes, as the root carries it.
  engine::Vec3 velocity;  // The root's.
  // Where the root went since the figure last stood straight behind it, the newest last.
  std::deque<engine::Vec3> trail;
  float waited = 0;    // Seconds, while it waits.
  float clearFor = 0;  // Seconds that the way has been clear, while it waits.
  float patientAgainIn = 0;
  engine::Handle<PersonalSpace> yieldingTo;  // Whom it makes way for.
  float yieldedFor = 0;                      // Seconds.
  bool heldUp = false;                       // Its last step was cut short by somebody in the way.
  float leftBehindFor = 0;                   // Seconds.
};
