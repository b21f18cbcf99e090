#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// A small depth picture of the walls, shelves and other large faces in view, painted by the processor. Most goods in a
// shop are behind one of those, and need not be sent to be drawn at all.
class Occlusion {
 public:
  using Face = std::array<Vec3, 3>;

  // The few largest of its solid triangles.
  static std::vector<Face> FacesOf(const MeshGeometry& geometry);

  void Begin(const Mat4& newViewProjection);
  void Add(const std::vector<Face>& faces, const Mat4& pose);
  bool Hides(const Bounds& box) const;

 private:
  static constexpr int width = 320;
  static constexpr int height = 180;

  // x and y in pixels; z is 1 / distance, which is linear across the picture.
  static Vec3 ToPicture(Vec4 clip);
  void Paint(Vec3 a, Vec3 b, Vec3 c);

  Mat4 viewProjection;
  std::vector<float> nearness;
};

}  // namespace engine::draw
