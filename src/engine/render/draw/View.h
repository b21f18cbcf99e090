#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::draw {

// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May answer true for a box that lies just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes;  // Facing inwards.
};

// What every pass needs to know of the camera in this frame.
struct View {
  explicit View(const Camera& camera);

  // How large the box looks: the share of the screen's height that its diagonal would take.
  float ApparentSize(const Bounds& box) const;

  Mat4 viewProjection;
  Frustum frustum;
  Vec3 eye;
  Quat rotation;
  Vec2 halfExtent;
  glm::ivec2 screen;
};

}  // namespace engine::draw
