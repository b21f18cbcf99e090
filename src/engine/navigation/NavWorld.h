#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Volume.h"

namespace engine {

class NavMesh;
class NavObstacle;

// Private to this folder: brings the mesh and the obstacles together, whichever of them comes first. Carves are
// gathered and cut when the mesh is next asked for.
class NavWorld {
 public:
  static NavWorld& Get();

  // Up to date, or null.
  const NavMesh* CurrentMesh();
  // Rises whenever the walkable ground changes.
  int Version();

  void SetMesh(Handle<NavMesh> newMesh);

  void Add(NavObstacle& obstacle) { obstacles.push_back(&obstacle); }
  void Remove(NavObstacle& obstacle) { std::erase(obstacles, &obstacle); }
  void NoteRestlessObstacle() { hasRestlessObstacles = true; }
  void NoteCarveChanged(const Volume& carve);
  void WatchObstacles();

 private:
  Handle<NavMesh> mesh;
  std::vector<NavObstacle*> obstacles;
  bool hasRestlessObstacles = false;
  int version = 0;
};

}  // namespace engine
