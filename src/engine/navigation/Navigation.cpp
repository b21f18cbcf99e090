/*
 * Fetches the current mesh from NavWorld at each question and puts a short-lived Pathfinder over
 * its query, so nothing here holds on to a mesh between calls. Without a mesh the answers are
 * empty: no point, no step, no corners, or default settings. Update asks the mesh nothing and only
 * has NavWorld watch its obstacles.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Pathfinder.h"

namespace engine::navigation {

std::optional<Vec3> NearestPoint(Vec3 point) {
  const NavMesh* mesh = NavWorld::Get().CurrentMesh();
  return mesh ? Pathfinder(mesh->Query()).NearestPoint(point) : std::nullopt;
}

std::optional<Vec3> StepOnGround(Vec3 from, Vec3 to, float reach) {
  const NavMesh* mesh = NavWorld::Get().CurrentMesh();
  return mesh ? Pathfinder(mesh->Query()).StepAlong(from, to, reach) : std::nullopt;
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
  const NavMesh* mesh = NavWorld::Get().CurrentMesh();
  return mesh ? Pathfinder(mesh->Query()).FindPath(from, to) : std::vector<Vec3>();
}

NavSettings Settings() {
  const NavMesh* mesh = NavWorld::Get().CurrentMesh();
  return mesh ? mesh->Settings() : NavSettings();
}

void Update() { NavWorld::Get().WatchObstacles(); }

}  // namespace engine::navigation
