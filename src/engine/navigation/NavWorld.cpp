/*
 * Joins obstacles, mesh and agents. Nothing is rebuilt when a carve changes: tiles are marked and
 * the version rises, and the next call of CurrentMesh makes them again.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {

NavWorld& NavWorld::Get() {
  static NavWorld world;
  return world;
}

const NavMesh* NavWorld::CurrentMesh() {
  WatchObstacles();
  if (mesh && mesh->HasStaleTiles()) {
    std::vector<Volume> carves;
    for (const NavObstacle* obstacle : obstacles) {
      if (obstacle->carve) carves.push_back(*obstacle->carve);
    }
    mesh->RebuildStaleTiles(carves);
  }
  return mesh.Get();
}

int NavWorld::Version() {
  WatchObstacles();
  return version;
}

void NavWorld::SetMesh(Handle<NavMesh> newMesh) {
  mesh = newMesh;
  ++version;
}

void NavWorld::NoteCarveChanged(const Volume& carve) {
  if (mesh) mesh->MarkStale(carve);
  ++version;
}

void NavWorld::WatchObstacles() {
  if (!std::exchange(hasRestlessObstacles, false)) return;
  // `|=` does not stop early, so Watch runs on every obstacle even after one is restless.
  for (NavObstacle* obstacle : obstacles) hasRestlessObstacles |= obstacle->Watch();
}

}  // namespace engine
