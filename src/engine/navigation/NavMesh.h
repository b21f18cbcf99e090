#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <set>

#include "engine/core/Handle.h"
#include "engine/navigation/NavTile.h"

namespace engine {

// Private to this folder: the tiles of a surface, joined into one mesh that can be searched. A carve remakes only the
// tiles that it touches, however many those are.
class NavMesh : public Tracked {
 public:
  // Every tile starts stale.
  NavMesh(std::span<const Volume> solids, const Bounds& area, const NavSettings& settings);

  const dtNavMeshQuery& Query() const { return query; }
  const NavSettings& Settings() const { return settings; }

  void MarkStale(const Volume& carve);
  bool HasStaleTiles() const { return !stale.empty(); }
  void RebuildStaleTiles(std::span<const Volume> carves);

 private:
  NavSettings settings;
  std::vector<NavTile> tiles;
  std::set<size_t> stale;
  dtNavMesh mesh;
  dtNavMeshQuery query;
};

}  // namespace engine
