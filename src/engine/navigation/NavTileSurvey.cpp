// From solids to the cells that a person can stand on.

#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Error.h"
#include "engine/navigation/NavTile.h"

namespace engine {
namespace {

constexpr float leastGroundNormalY = 0.7f;  // A slope of 45 degrees.

int CellsOfHeight(float height) { return RoundToInt(height / NavTile::cellHeight); }

// Fills every column that the box reaches into. Unlike its triangles, this leaves no room to walk inside it. A capsule
// counts as the box around it.
void Fill(rcContext& context, rcHeightfield& field, const Volume& solid, int climb) {
  const Vec3 origin = glm::make_vec3(field.bmin);
  const Bounds bounds = solid.GetBounds();
  const glm::ivec3 first = glm::max(glm::floor((bounds.min - origin) / field.cs), 0.0f);
  const glm::ivec3 last = glm::min(glm::floor((bounds.max - origin) / field.cs), static_cast<float>(field.width - 1));
  // The limits turn the range of a solid wholly beside the field inside out.
  if (first.x > last.x || first.z > last.z) return;

  glm::mat3 axes = glm::mat3_cast(solid.rotation);
  Vec3 reach, risePerUnit;
  for (int i = 0; i < 3; ++i) {
    // A box is the same with an axis turned round, and now the positive face of each axis is never
    // an underside.
    if (axes[i].y < 0) axes[i] = -axes[i];
    // Half a cell's footprint, measured along the axis, is added so that a column counts if the
    // box touches any part of it. A level box grows by 0.05 to its sides and not in height.
    reach[i] = solid.halfSize[i] + (std::abs(axes[i].x) + std::abs(axes[i].z)) * field.cs / 2;
    // Huge but finite for a level axis, so a column lies between that pair of faces all the way up
    // or not at all.
    risePerUnit[i] = 1 / std::max(axes[i].y, 1e-9f);
  }

  const float ceiling = field.bmax[1] - origin.y;
  for (int z = first.z; z <= last.z; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      // A vector times a matrix projects onto its columns, so this is the foot of the column in
      // the box's own axes.
      const Vec3 foot = (origin + (Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f)) * field.cs - solid.center) * axes;
      const Vec3 entries = (-reach - foot) * risePerUnit;
      const Vec3 exits = (reach - foot) * risePerUnit;
      // Going up, the column leaves by the first face it meets. A level box centred 2 above the
      // field's floor, with half height 1, is entered at 1 and left at 3.
      const int topFace = exits.x < std::min(exits.y, exits.z) ? 0 : exits.y < exits.z ? 1 : 2;
      const float bottom = std::max({entries.x, entries.y, entries.z, 0.0f});
      const float top = std::min(exits[topFace], ceiling);
      if (bottom > top) continue;
      // A top cut off by the ceiling is not the real one, so it is no ground.
      const bool isGround = axes[topFace].y > leastGroundNormalY && top < ceiling;
      const int lowest = static_cast<int>(bottom / field.ch);
      rcAddSpan(&context, field, x, z, lowest, std::max(CellsOfHeight(top), lowest + 1),
                isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, climb);
    }
  }
}

}  // namespace

std::vector<NavTile> NavTile::Survey(std::span<const Volume> solids, const Bounds& area, int column, int row,
                                     const NavSettings& settings) {
  const int radius = RoundToInt(settings.radius / cellSize);
  const int height = CellsOfHeight(settings.height);
  const int climb = CellsOfHeight(settings.climb);
  const int border = radius + 2;  // What stands just outside narrows the ground inside.
  // With radius 0.3 the border is 5 cells and the field 58 wide; the layers are cropped to the
  // inner 48.
  const int cells = cellsPerSide + 2 * border;
  const Vec3 min = area.min + Vec3(column, 0, row) * side - Vec3(border, 0, border) * cellSize;
  const Vec3 max =
      min + Vec3(static_cast<float>(cells) * cellSize, area.Size().y, static_cast<float>(cells) * cellSize);

  rcContext context(false);
  rcHeightfield field;
  rcCompactHeightfield ground;
  rcHeightfieldLayerSet storeys;
  bool ok = rcCreateHeightfield(&context, field, cells, cells, &min.x, &max.x, cellSize, cellHeight);
  if (ok) {
    for (const Volume& solid : solids) Fill(context, field, solid, climb);
    // Drops ground with too little headroom before the compact field takes up what is left.
    rcFilterWalkableLowHeightSpans(&context, height, field);
  }
  ok = ok && rcBuildCompactHeightfield(&context, height, climb, field, ground);
  // Nothing to stand on is no error: the square just has no tiles.
  if (ok && ground.spanCount == 0) return {};
  // Moves the edge of the ground a radius in from walls and drops, so that a way can treat a
  // person as a point.
  ok = ok && rcErodeWalkableArea(&context, radius, ground) &&
       rcBuildHeightfieldLayers(&context, ground, border, height, storeys);
  if (!ok) throw Error("The ground is too intricate for a navigation mesh");

  std::vector<NavTile> tiles(storeys.nlayers);
  for (int i = 0; i < storeys.nlayers; ++i) {
    const rcHeightfieldLayer& storey = storeys.layers[i];
    constexpr int count = cellsPerSide * cellsPerSide;
    NavTile& tile = tiles[i];
    tile.settings = settings;
    tile.bounds = {glm::make_vec3(storey.bmin), glm::make_vec3(storey.bmax)};
    tile.header = {.tx = column, .ty = row, .tlayer = i, .width = cellsPerSide, .height = cellsPerSide};
    // Copied, since Recast's layers are freed on return.
    tile.heights.assign(storey.heights, storey.heights + count);
    tile.areas.assign(storey.areas, storey.areas + count);
    tile.links.assign(storey.cons, storey.cons + count);
  }
  return tiles;
}

}  // namespace engine
