/*
 * Makes Detour polygons from the grid of one tile, with the present carves marked in it.
 * MakePolygons works on a copy of the areas, so a lifted carve leaves no trace and the ground need
 * not be surveyed again. The cells pass through regions, outlines and a polygon mesh into one
 * block of data for the caller.
 */
#include "engine/navigation/NavTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Differs from both the null area and open ground, so carved cells get polygons of their own.
constexpr unsigned char carvedArea = 1;
constexpr float outlineErrorInCells = 1;

dtTileCacheAlloc allocator;

struct Release {
  void operator()(dtTileCacheContourSet* outlines) const { dtFreeTileCacheContourSet(&allocator, outlines); }
  void operator()(dtTileCachePolyMesh* polygons) const { dtFreeTileCachePolyMesh(&allocator, polygons); }
};

}  // namespace

bool NavTile::IsNear(const Volume& carve) const {
  const Bounds carved = carve.GetBounds();
  // Widened by where a person's feet may be: a radius to the sides, a height below. With height
  // 1.8, a carve whose underside is at 3 reaches down to 1.2.
  return glm::all(glm::lessThan(carved.min - Vec3(settings.radius, settings.height, settings.radius), bounds.max)) &&
         glm::all(glm::greaterThan(carved.max + settings.radius, bounds.min));
}

// Takes the cells where a person would touch the obstacle, which rounds its corners.
void NavTile::Carve(const Volume& carve, std::vector<unsigned char>& carvedAreas) const {
  const Bounds carved = carve.GetBounds();
  // With radius 0.3, a carve from x = 1.05 to 2.05 in a tile that starts at 0 takes in cells 7 to
  // 23. The limits keep the indices inside the grid.
  const glm::ivec3 first = glm::max((carved.min - settings.radius - bounds.min) / cellSize, 0.0f);
  const glm::ivec3 last = glm::min((carved.max + settings.radius - bounds.min) / cellSize, cellsPerSide - 1.0f);
  for (int z = first.z; z <= last.z; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const int cell = z * cellsPerSide + x;
      // Without this a carve would make ground of cells where no one can stand.
      if (areas[cell] == DT_TILECACHE_NULL_AREA) continue;
      Vec3 point = bounds.min + Vec3(x + 0.5, heights[cell], z + 0.5) * Vec3(cellSize, cellHeight, cellSize);
      // Picks the level of the body nearest to the carve's centre, from the feet to a radius below
      // the head: 0 to 1.5 above the ground for height 1.8 and radius 0.3.
      point.y = glm::clamp(carve.center.y, point.y, point.y + settings.height - settings.radius);
      if (glm::distance(point, carve.NearestPoint(point)) < settings.radius) carvedAreas[cell] = carvedArea;
    }
  }
}

NavTile::Polygons NavTile::MakePolygons(std::span<const Volume> carves) {
  std::vector<unsigned char> carvedAreas = areas;
  for (const Volume& carve : carves) {
    if (IsNear(carve)) Carve(carve, carvedAreas);
  }

  std::vector<unsigned char> regions(areas.size());
  dtTileCacheLayer grid{&header, 0, heights.data(), carvedAreas.data(), links.data(), regions.data()};
  const std::unique_ptr<dtTileCacheContourSet, Release> outlines(dtAllocTileCacheContourSet(&allocator));
  const std::unique_ptr<dtTileCachePolyMesh, Release> mesh(dtAllocTileCachePolyMesh(&allocator));
  const int climb = RoundToInt(settings.climb / cellHeight);
  // Each step reads what the one before it wrote, and the first failure skips the rest. The
  // outlines and the mesh free themselves on the throw.
  if (dtStatusFailed(dtBuildTileCacheRegions(&allocator, grid, climb)) ||
      dtStatusFailed(dtBuildTileCacheContours(&allocator, grid, climb, outlineErrorInCells, *outlines)) ||
      dtStatusFailed(dtBuildTileCachePolyMesh(&allocator, *outlines, *mesh))) {
    throw Error("A tile of the navigation mesh is too intricate");
  }
  std::transform(mesh->areas, mesh->areas + mesh->npolys, mesh->flags,
                 [](unsigned char area) { return area == carvedArea ? carvedGround : freeGround; });

  dtNavMeshCreateParams description{.verts = mesh->verts,
                                    .vertCount = mesh->nverts,
                                    .polys = mesh->polys,
                                    .polyFlags = mesh->flags,
                                    .polyAreas = mesh->areas,
                                    .polyCount = mesh->npolys,
                                    .nvp = DT_VERTS_PER_POLYGON,
                                    .tileX = Column(),
                                    .tileY = Row(),
                                    .tileLayer = Storey(),
                                    .bmin = {bounds.min.x, bounds.min.y, bounds.min.z},
                                    .bmax = {bounds.max.x, bounds.max.y, bounds.max.z},
                                    .walkableHeight = settings.height,
                                    .walkableRadius = settings.radius,
                                    .walkableClimb = settings.climb,
                                    .cs = cellSize,
                                    .ch = cellHeight};
  Polygons polygons;
  // Without polygons this makes no data, and the null pointer tells NavMesh to leave the tile
  // empty.
  dtCreateNavMeshData(&description, &polygons.data, &polygons.size);
  return polygons;
}

}  // namespace engine
