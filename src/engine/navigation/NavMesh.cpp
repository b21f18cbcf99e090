/*
 * Cuts the area into squares, surveys each into one tile per storey, and keeps the tiles beside a
 * Detour mesh that holds their polygons. MarkStale collects the tiles near a carve and
 * RebuildStaleTiles replaces their polygons, so the mesh is empty until the first rebuild.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Together they use up the 22 bits that Detour has for naming a polygon.
constexpr int mostTiles = 1 << 13;
constexpr int mostPolygonsPerTile = 1 << 9;
constexpr int mostPolygonsSearched = 1 << 14;

}  // namespace

NavMesh::NavMesh(std::span<const Volume> solids, const Bounds& area, const NavSettings& settings) : settings(settings) {
  const glm::ivec3 squares = glm::ceil(area.Size() / NavTile::side);
  // Tiles are 4.8 wide, so 80 by 60 gives 17 * 13 = 221 squares. Half the limit is left for
  // squares with more than one storey.
  if (squares.x * squares.z > mostTiles / 2) throw Error("The navigation surface is too large: give it a size");
  for (int row = 0; row < squares.z; ++row) {
    for (int column = 0; column < squares.x; ++column) {
      std::ranges::move(NavTile::Survey(solids, area, column, row, settings), std::back_inserter(tiles));
    }
  }
  for (size_t i = 0; i < tiles.size(); ++i) stale.insert(i);

  const dtNavMeshParams layout{.orig = {area.min.x, area.min.y, area.min.z},
                               .tileWidth = NavTile::side,
                               .tileHeight = NavTile::side,
                               .maxTiles = std::max(static_cast<int>(tiles.size()), 1),
                               .maxPolys = mostPolygonsPerTile};
  if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, mostPolygonsSearched))) {
    throw Error("The navigation surface has too many tiles");
  }
}

void NavMesh::MarkStale(const Volume& carve) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i].IsNear(carve)) stale.insert(i);
  }
}

void NavMesh::RebuildStaleTiles(std::span<const Volume> carves) {
  // The set is emptied first, so a tile that fails waits until a carve near it changes again.
  for (const size_t index : std::exchange(stale, {})) {
    Guarded([&] {  // A tile that fails keeps its old polygons.
      NavTile& tile = tiles[index];
      const NavTile::Polygons polygons = tile.MakePolygons(carves);
      mesh.removeTile(mesh.getTileRefAt(tile.Column(), tile.Row(), tile.Storey()), nullptr, nullptr);
      // Success hands the data to the mesh, which frees it later; after a failure it is still
      // ours. Null data leaves this storey without polygons.
      if (polygons.data && dtStatusFailed(mesh.addTile(polygons.data, polygons.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(polygons.data);
        throw Error("The navigation mesh has no room for a tile");
      }
    });
  }
}

}  // namespace engine
