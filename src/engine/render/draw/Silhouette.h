#pragma once

#include "engine/render/Mesh.h"

namespace engine::draw {

// Finds the edges of a mesh at which its surface turns away from the eye.
class Silhouette {
 public:
  struct Edge {
    Vec3 from, to;
    Vec3 normal;
    Vec3 otherNormal;  // Zero at the rim of an open surface.
  };

  explicit Silhouette(const MeshGeometry& geometry);

  // All in the mesh's own space.
  std::vector<Edge> SeenFrom(Vec3 eye) const;

 private:
  std::vector<Edge> edges;
};

}  // namespace engine::draw
