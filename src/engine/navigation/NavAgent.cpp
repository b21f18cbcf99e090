/*
 * Moves an agent along a route in frame steps. A changed mesh version or a position written from
 * outside makes OnUpdate look for the way again; then Steer picks a pace from facing and braking
 * room, and Advance moves the object. Those checks compare with meshVersion and lastFeet, so code
 * that finds a way or moves the object has to keep them current. A route without a destination is
 * the way out from under an obstacle.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float sameSpot = 0.001f;
// Rounded corners take an agent this far off the mesh.
constexpr float leeway = 0.18f;
constexpr float arrivalPace = 0.5f;
constexpr float paceShareWhileTurning = 0.1f;
constexpr float groundReach = 0.3f;
constexpr float climbPerUnitWalked = 0.8f;

// The mesh knows heights only roughly, and slopes across a kerb.
float GroundHeight(Vec3 point) {
  // Looks from 0.3 above the point to 0.3 below it. If no fixed collider is hit there, the height
  // of the mesh stands.
  for (const RayHit& hit : physics::RaycastAll({point + axis::up * groundReach, -axis::up}, 2 * groundReach)) {
    if (!hit.collider->IsTrigger() && !hit.collider->Body()) return hit.point.y;
  }
  return point.y;
}

}  // namespace

ENGINE_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
  fields("speed", speed);
  fields("angularSpeed", angularSpeed);
  fields("acceleration", acceleration);
  fields("stoppingDistance", stoppingDistance);
  fields("radius", radius);
  fields("height", height);
  fields("baseOffset", baseOffset);
}

void NavAgent::SetDestination(Vec3 point) {
  destination = point;
  FindRoute();
}

void NavAgent::Stop() {
  destination.reset();
  route.reset();
  pace = 0;
  velocity = {};
}

bool NavAgent::IsPathPending() const { return destination && (WasMoved() || meshVersion != NavWorld::Get().Version()); }

bool NavAgent::WasMoved() const { return glm::distance(Feet(), lastFeet) > sameSpot; }

void NavAgent::OnUpdate() {
  if (IsPathPending()) FindRoute();
  if (!destination) {
    if (route && WasMoved()) Stop();
    if (meshVersion != NavWorld::Get().Version()) StepOutOfObstacle();
  }
  const float seconds = time::Delta();
  if (!route || seconds <= 0) return;

  const auto hasArrived = [this] {
    // Steer counts on this: with a destination, at least stoppingDistance remains when it is
    // called, so its braking room is not negative.
    return route->Remaining() <= 0 || (destination && route->Remaining() < stoppingDistance);
  };
  if (!hasArrived()) {
    const float wantedPace = destination ? Steer(seconds) : speed;
    Advance(held ? 0 : wantedPace, seconds);
  }
  if (hasArrived()) Stop();
}

void NavAgent::FindRoute() {
  meshVersion = NavWorld::Get().Version();
  lastFeet = Feet();
  std::vector<Vec3> corners = navigation::FindPath(lastFeet, *destination);
  if (corners.empty()) {
    log::Warning(Object().Path() + " has no navigation mesh to walk on");
    return Stop();
  }
  // A first corner nearly underfoot gives way to the feet themselves. A farther one stays, as the
  // way back onto the mesh. A lone corner is kept, since the way ends there.
  if (corners.size() > 1 && glm::length((corners.front() - lastFeet) * onTheLevel) < leeway)
    corners.erase(corners.begin());
  corners.insert(corners.begin(), lastFeet);
  route.emplace(std::move(corners));
}

void NavAgent::StepOutOfObstacle() {
  Stop();
  meshVersion = NavWorld::Get().Version();
  lastFeet = Feet();
  const NavMesh* mesh = NavWorld::Get().CurrentMesh();
  if (!mesh || !Pathfinder(mesh->Query()).IsUnderObstacle(lastFeet)) return;
  const std::optional<Vec3> exit = navigation::NearestPoint(lastFeet);
  if (exit && glm::length((*exit - lastFeet) * onTheLevel) > leeway) route.emplace(std::vector{lastFeet, *exit});
}

float NavAgent::Steer(float seconds) {
  const Vec3 heading = route->Heading();
  if (heading != Vec3(0)) {
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), angularSpeed * seconds));
  }
  const float facingShare = std::max(glm::dot(Object().Forward(), heading), paceShareWhileTurning);
  const float brakingRoom = route->Remaining() - stoppingDistance;
  // With speed 3.5 and acceleration 8, braking starts 1.5 before the stopping point: sqrt(0.25 + 8
  // * 1.5) = 3.5. Without arrivalPace the last stretch would be an ever slower creep.
  return std::min(speed * facingShare, std::sqrt(arrivalPace * arrivalPace + acceleration * brakingRoom));
}

void NavAgent::Advance(float wantedPace, float seconds) {
  pace += glm::clamp(wantedPace - pace, -acceleration * seconds, acceleration * seconds);
  route->Advance(pace * seconds);

  Vec3 feet = route->Position();
  // At pace 3.5 and a step of 0.02 seconds the feet rise or sink by at most 0.056, which spreads a
  // kerb over several steps.
  const float mostClimb = pace * seconds * climbPerUnitWalked;
  feet.y = glm::clamp(GroundHeight(feet), lastFeet.y - mostClimb, lastFeet.y + mostClimb);
  velocity = (feet - lastFeet) / seconds;
  Object().SetPosition(feet + axis::up * baseOffset);
  // Read back from the object, or WasMoved() would take this step for a write from outside.
  lastFeet = Feet();
}

}  // namespace engine
