/*
 * Takes a snapshot of the camera for one frame and measures boxes against it.
 */
#include "engine/render/draw/View.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace engine::draw {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  // Clip space shows what lies between -w and w on each axis, so the w row plus or minus another
  // row gives a pair of planes.
  for (int i = 0; i < 3; ++i) {
    planes[2 * i] = rows[3] + rows[i];
    planes[2 * i + 1] = rows[3] - rows[i];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 half = box.max - center;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // The last term is the box's reach along the normal; only the sign counts, so the planes need
    // no normalising.
    return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

// The frustum is built from the member viewProjection, which must stay declared before it.
View::View(const Camera& camera)
    : viewProjection(camera.ViewProjectionMatrix()),
      frustum(viewProjection),
      eye(camera.Object().Position()),
      rotation(camera.Object().Rotation()),
      halfExtent(camera.HalfExtent()),
      screen(platform::ScreenSize()) {}

float View::ApparentSize(const Bounds& box) const {
  // The floor on the distance avoids dividing by zero when the eye is at the box's centre.
  return glm::length(box.Size()) / (2 * halfExtent.y * std::max(glm::distance(box.Center(), eye), 1e-3f));
}

}  // namespace engine::draw
