#pragma once

#include "engine/render/draw/Batches.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// A map of the ground round the eye that holds, for each sunbeam that would land there, whether standing scenery stops
// it (green) and how high up (red). Unlike a depth map it can be filtered like any picture, so one cheap look-up gives
// a soft edge; and it runs along the streets, so eaves cast straight lines. The sun never moves: the map is drawn again
// only when the scenery changes or the eye has gone far.
class SunShadow {
 public:
  static constexpr int textureUnit = 1;

  SunShadow();

  // Leaves the map bound to its unit.
  void Refresh(const View& view, MeshStore& meshes);
  // From the world to the map's coordinates and its scale of heights, each 0 to 1.
  const Mat4& Matrix() const { return worldToMap; }

 private:
  struct Caster {
    const Mesh* mesh;
    Mat4 pose;

    bool operator==(const Caster&) const = default;
  };

  void Aim(Vec3 eye);
  void DrawMap();

  gl::Target sketch;  // Twice as fine as the map.
  gl::Target map;
  gl::Program program;
  Batches batches;
  std::optional<Vec3> center;
  Mat4 worldToMap;
  std::vector<Caster> drawn;
};

}  // namespace engine::draw
