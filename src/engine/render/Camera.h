#pragma once

#include "engine/render/Listed.h"

namespace engine {

// The eye that the world is drawn from; it looks along its object's +z. Screen points are in pixels from the bottom
// left.
//
//   Camera: {fieldOfView: 60, near: 0.08, far: 400}
class Camera : public Listed<Camera> {
 public:
  // The active one tagged "MainCamera", or else the one switched on last. Absent when there is none.
  static Handle<Camera> Main();

  void Describe(Fields& fields) override;

  // Starts at the camera.
  Ray ScreenPointToRay(Vec2 point) const;
  // z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;

  // View space is left-handed like the world, so a triangle's front is where it winds clockwise.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
  // Half the width and height of what is seen at a distance of 1.
  Vec2 HalfExtent() const;

  // Degrees from top to bottom at 16:9. A wider screen sees more at the sides, a narrower one more above and below.
  float fieldOfView = 60;
  float nearPlane = 0.08f;
  float farPlane = 400;
};

}  // namespace engine
