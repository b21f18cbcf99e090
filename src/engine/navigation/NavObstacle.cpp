/*
 * Keeps a carve in step with a box that may move. A move only raises flags; NavWorld later calls
 * Watch, which compares the box with lastSeen and sets or lifts the carve. Changes of the carve go
 * through SetCarve, so that the mesh hears of them.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

// How far the farthest-travelled corner went, so that turning and growing count as moving.
float Shift(const Volume& from, const Volume& to) {
  float farthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the signs, so corner 5 is (1, -1, 1).
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    farthest = std::max(farthest, glm::distance(from.center + from.rotation * (from.halfSize * side),
                                                to.center + to.rotation * (to.halfSize * side)));
  }
  return farthest;
}

}  // namespace

ENGINE_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields& fields) {
  box.Describe(fields);
  fields("carving", carving);
  fields("moveThreshold", moveThreshold);
  fields("carveOnlyStationary", carveOnlyStationary);
  fields("timeToStationary", timeToStationary);
}

void NavObstacle::SetCarving(bool on) {
  if (std::exchange(carving, on) != on) Restart();
}

void NavObstacle::OnEnable() {
  NavWorld::Get().Add(*this);
  Restart();
}

void NavObstacle::OnDisable() {
  SetCarve(std::nullopt);
  NavWorld::Get().Remove(*this);
}

void NavObstacle::OnMoved() {
  isRestless = true;
  NavWorld::Get().NoteRestlessObstacle();
}

void NavObstacle::Restart() {
  SetCarve(std::nullopt);
  lastSeen.reset();
  stationaryAt = 0;
  OnMoved();
}

bool NavObstacle::Watch() {
  if (!isRestless || !carving) return false;
  const Volume now = box.ShapeAt(Object(), Object().WorldScale()).PlacedOn(Object());
  if (!lastSeen) {
    lastSeen = now;
  } else if (Shift(*lastSeen, now) > moveThreshold) {
    // Left alone below the threshold, so that a slow drift adds up until it counts.
    lastSeen = now;
    stationaryAt = time::Now() + timeToStationary;
    SetCarve(std::nullopt);
  }
  // By default a box that moves at time 10 stays restless until 10.5. Restart sets stationaryAt to
  // 0, so the first look carves at once.
  isRestless = carveOnlyStationary && time::Now() < stationaryAt;
  if (!isRestless && !carve) SetCarve(now);
  return isRestless;
}

void NavObstacle::SetCarve(std::optional<Volume> newCarve) {
  // The old place needs its tiles made again as much as the new one.
  if (carve) NavWorld::Get().NoteCarveChanged(*carve);
  carve = newCarve;
  if (carve) NavWorld::Get().NoteCarveChanged(*carve);
}

}  // namespace engine
