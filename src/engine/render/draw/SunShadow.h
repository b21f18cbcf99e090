#pragma once

#include "engine/render/draw/ShapeProgram.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// The depth of the standing scenery round the eye, as the sun sees it. The sun never moves, so the map is drawn again
// only when that scenery changes or the eye has gone far.
class SunShadow {
 public:
  static constexpr int textureUnit = 1;

  SunShadow();

  // Leaves the map bound to its unit.
  void Refresh(const View& view, MeshStore& meshes);
  // From the world to the map's coordinates and depth.
  Mat4 Matrix() const;

 private:
  struct Caster {
    const Mesh* mesh;
    Mat4 pose;

    bool operator==(const Caster&) const = default;
  };

  void Aim(Vec3 eye);

  GLuint map = 0;
  GLuint framebuffer = 0;
  ShapeProgram program;
  Batches batches;
  std::optional<Vec3> center;
  Mat4 viewProjection;
  std::vector<Caster> drawn;
};

}  // namespace engine::draw
