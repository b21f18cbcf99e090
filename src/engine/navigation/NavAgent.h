#pragma once

#include "engine/navigation/Route.h"
#include "engine/scene/Component.h"

namespace engine {

// Walks its object over the navigation mesh to a destination, or as near to it as one can get, and finds a new way when
// obstacles change or its position is written. Agents do not avoid each other. An idle one leaves its object alone,
// except to step out from under a new obstacle.
class NavAgent : public Component {
 public:
  void Describe(Fields& fields) override;

  // The way is found at once. Without a mesh it warns and stays idle.
  void SetDestination(Vec3 point);
  // Halts and forgets the destination, as arriving and being disabled do.
  void Stop();
  const std::optional<Vec3>& Destination() const { return destination; }

  // True from a change that may have spoilt the way until the next frame step.
  bool IsPathPending() const;
  // Along the way. The agent arrives when this is below the stopping distance, and from then on it is 0.
  float RemainingDistance() const { return destination && route ? route->Remaining() : 0; }
  Vec3 Velocity() const { return velocity; }
  // On the level, towards the way ahead; zero without one.
  Vec3 Heading() const { return route ? route->Heading() : Vec3(); }

  // A held agent slows to a halt where it stands and keeps its way, to walk on when it is let go.
  bool held = false;

  float speed = 3.5f;
  float angularSpeed = 120;  // Degrees a second.
  float acceleration = 8;
  float stoppingDistance = 0;

  // The figure, for those who ask. The clearance from walls is the surface's.
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;  // Of the object above the ground.

 protected:
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

 private:
  Vec3 Feet() const { return Object().Position() - axis::up * baseOffset; }
  bool WasMoved() const;
  void FindRoute();
  void StepOutOfObstacle();
  // Turns towards the way ahead, and answers the pace that suits.
  float Steer(float seconds);
  void Advance(float wantedPace, float seconds);

  std::optional<Vec3> destination;
  std::optional<Route> route;
  int meshVersion = 0;
  Vec3 lastFeet;
  float pace = 0;
  Vec3 velocity;
};

}  // namespace engine
