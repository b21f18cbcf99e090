/*
 * Turns the object's pose and the field of view into matrices, and converts between screen points
 * and the world. Both ways rest on HalfExtent, so picking agrees with what is drawn.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr float designAspect = 16.0f / 9;

Vec2 ScreenPixels() { return glm::max(Vec2(platform::ScreenSize()), 1.0f); }

}  // namespace

ENGINE_COMPONENT(Camera);

Handle<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->Object().Tag() == "MainCamera") return camera;
  }
  return All().empty() ? nullptr : All().back();
}

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView);
  fields("near", nearPlane);
  fields("far", farPlane);
}

Vec2 Camera::HalfExtent() const {
  const Vec2 screen = ScreenPixels();
  const float aspect = screen.x / screen.y;
  // At 4:3 and 60 degrees the half height grows from 0.577 to 0.770, which keeps the half width at
  // 1.026, as at 16:9.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, designAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 across = (point / ScreenPixels() * 2.0f - 1.0f) * HalfExtent();
  return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(across, 1))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = ViewMatrix() * Vec4(point, 1);
  // A point level with the camera has no place on the screen and gets its centre. One behind comes
  // out mirrored, so callers must look at z.
  const Vec2 across = seen.z != 0 ? Vec2(seen) / (HalfExtent() * seen.z) : Vec2();
  return {(across + 1.0f) * 0.5f * ScreenPixels(), seen.z};
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's pose without its scale; the conjugate undoes a rotation only at
  // unit length.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent();
  return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

}  // namespace engine
