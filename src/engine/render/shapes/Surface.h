#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::shapes {

using Triangle = std::array<MeshVertex, 3>;
using Ring = std::vector<MeshVertex>;

// The way that the triangle's front faces; its length is twice the area.
Vec3 FaceNormal(const Triangle& triangle);

// Loose triangles, while a model is put together.
struct Surface {
  // These wind each triangle to face the way of its normals, and drop any that has no area.
  void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
  void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
  // A flat polygon, which may be concave.
  void AddPolygon(Ring corners);
  // The skin between two rows of as many vertices. A closed ring repeats its first vertex at its end.
  void AddBand(const Ring& from, const Ring& to);

  void Append(const Surface& other);
  // The matrix may mirror.
  void Transform(const Mat4& matrix);
  Bounds GetBounds() const;

  template <class Change>
  void ForEachVertex(Change change) {
    for (Triangle& triangle : triangles) {
      for (MeshVertex& vertex : triangle) change(vertex);
    }
  }

  std::vector<Triangle> triangles;
};

}  // namespace engine::shapes
