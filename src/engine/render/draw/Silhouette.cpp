/*
 * Pairs up the triangle edges of a mesh once, then picks for a given eye those with one face
 * towards it and the other away. The constructor keeps both normals with each edge for SeenFrom to
 * compare.
 */
#include "engine/render/draw/Silhouette.h"

#include <map>

namespace engine::draw {

Silhouette::Silhouette(const MeshGeometry& geometry) {
  // Edges are matched by place, since the faces at a hard edge share no vertices.
  std::multimap<std::array<float, 6>, size_t> unmatched;
  for (int first = 0; first < geometry.shadowsStart; first += 3) {
    if (first >= geometry.labelsStart && first < geometry.glassStart) continue;
    const auto corner = [&](int i) { return geometry.vertices[geometry.indices[first + i % 3]].position; };
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int i = 0; i < 3; ++i) {
      const Vec3 a = corner(i);
      const Vec3 b = corner(i + 1);
      // A neighbour with the same winding runs along the shared edge the other way, hence b before
      // a. The coordinates must be exactly equal.
      if (const auto twin = unmatched.find({b.x, b.y, b.z, a.x, a.y, a.z}); twin != unmatched.end()) {
        edges[twin->second].otherNormal = normal;
        unmatched.erase(twin);
      } else {
        unmatched.emplace(std::array{a.x, a.y, a.z, b.x, b.y, b.z}, edges.size());
        edges.push_back({a, b, normal});
      }
    }
  }
}

std::vector<Silhouette::Edge> Silhouette::SeenFrom(Vec3 eye) const {
  std::vector<Edge> seen;
  for (const Edge& edge : edges) {
    const Vec3 towardsEye = eye - edge.from;
    // Only signs count, so normals need no unit length. A zero normal never faces the eye, so a
    // rim is seen when its one face does.
    if ((glm::dot(edge.normal, towardsEye) > 0) != (glm::dot(edge.otherNormal, towardsEye) > 0)) seen.push_back(edge);
  }
  return seen;
}

}  // namespace engine::draw
