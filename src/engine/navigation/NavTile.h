#pragma once

#include <DetourTileCacheBuilder.h>

#include <span>
#include <vector>

#include "engine/navigation/NavSettings.h"
#include "engine/physics/Volume.h"

namespace engine {

// Private to this folder: one storey of one square of the ground, kept as a grid of cells so that its polygons can be
// made again quickly when obstacles change.
class NavTile {
 public:
  static constexpr float cellSize = 0.1f;
  static constexpr float cellHeight = 0.05f;
  static constexpr int cellsPerSide = 48;
  static constexpr float side = cellSize * cellsPerSide;

  // Polygon flags. Ground under an obstacle stays in the mesh, so that a way out from under it can be found.
  enum Flag : unsigned short { freeGround = 1, carvedGround = 2 };

  // Owned by the caller until a Detour mesh takes it. Null when nothing is left to walk on.
  struct Polygons {
    unsigned char* data = nullptr;
    int size = 0;
  };

  // The storeys of that square of the area.
  static std::vector<NavTile> Survey(std::span<const Volume> solids, const Bounds& area, int column, int row,
                                     const NavSettings& settings);

  int Column() const { return header.tx; }
  int Row() const { return header.ty; }
  int Storey() const { return header.tlayer; }

  bool IsNear(const Volume& carve) const;
  Polygons MakePolygons(std::span<const Volume> carves);

 private:
  void Carve(const Volume& carve, std::vector<unsigned char>& carvedAreas) const;

  NavSettings settings;
  Bounds bounds;
  dtTileCacheLayerHeader header{};
  std::vector<unsigned char> heights, areas, links;
};

}  // namespace engine
