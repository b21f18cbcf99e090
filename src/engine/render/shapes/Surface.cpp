/*
 * Collects a shape's triangles and keeps their winding in step with their normals. Quads, bands
 * and polygons all end in AddTriangle, which drops empty triangles and picks the winding, so
 * callers may list corners either way round but must set normals first. Transform keeps that
 * agreement under mirroring.
 */
#include "engine/render/shapes/Surface.h"

#include <algorithm>

namespace engine::shapes {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float leastArea = 1e-9f;

// Whether the corner at `tip` can be cut off a polygon whose corners turn about `turn`.
bool IsEar(const Ring& corners, size_t tip, Vec3 turn) {
  const size_t count = corners.size();
  const Vec3 a = corners[(tip + count - 1) % count].position;
  const Vec3 b = corners[tip].position;
  const Vec3 c = corners[(tip + 1) % count].position;
  const auto isInward = [turn](Vec3 from, Vec3 to, Vec3 point) {
    return glm::dot(glm::cross(to - from, point - from), turn) >= 0;
  };
  return isInward(a, b, c) && std::ranges::none_of(corners, [&](const MeshVertex& other) {
           const Vec3 p = other.position;
           // Corners at the same position as the ear's own are passed over, or the ear would block
           // itself.
           return p != a && p != b && p != c && isInward(a, b, p) && isInward(b, c, p) && isInward(c, a, p);
         });
}

}  // namespace

Vec3 FaceNormal(const Triangle& triangle) {
  return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

void Surface::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  const Vec3 face = FaceNormal({a, b, c});
  if (glm::length(face) < leastArea) return;
  // The summed normals decide which side is the front; swapping two corners turns the triangle
  // over.
  triangles.push_back(glm::dot(face, a.normal + b.normal + c.normal) >= 0 ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Surface::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Surface::AddPolygon(Ring corners) {
  // Repeated neighbours, and a last corner that closes the ring, would make corners without a
  // direction.
  const auto repeats = std::ranges::unique(corners, {}, &MeshVertex::position);
  corners.erase(repeats.begin(), repeats.end());
  if (corners.size() > 1 && corners.front().position == corners.back().position) corners.pop_back();

  Vec3 turn;
  // The fan's cross products add up to the polygon's overall direction, even where a hollow makes
  // some of them point the other way.
  for (size_t i = 2; i < corners.size(); ++i) turn += FaceNormal({corners[0], corners[i - 1], corners[i]});

  while (corners.size() >= 3) {
    const size_t count = corners.size();
    // If no corner qualifies, the search stops at the last one and cuts it anyway, so every round
    // removes a corner and the loop ends.
    size_t tip = 0;
    while (tip + 1 < count && !IsEar(corners, tip, turn)) ++tip;
    AddTriangle(corners[(tip + count - 1) % count], corners[tip], corners[(tip + 1) % count]);
    corners.erase(corners.begin() + static_cast<ptrdiff_t>(tip));
  }
}

void Surface::AddBand(const Ring& from, const Ring& to) {
  // Needs `to` to have at least as many points as `from`. A closed band repeats its first point at
  // the end: 13 points give 12 quads.
  for (size_t i = 1; i < from.size(); ++i) AddQuad(from[i - 1], from[i], to[i], to[i - 1]);
}

void Surface::Append(const Surface& other) {
  triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

void Surface::Transform(const Mat4& matrix) {
  // The cofactors turn normals like the inverse transpose, and survive a scale of zero.
  const glm::mat3 m(matrix);
  const bool mirrors = glm::determinant(m) < 0;
  // The cofactors equal the inverse transpose times the determinant, so a mirroring matrix
  // reverses their sign. Negating the normal first makes up for that.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  ForEachVertex([&](MeshVertex& vertex) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    const Vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
    // A matrix that flattens two axes can leave no normal at all; the old one then stays, as zero
    // cannot be normalised.
    if (normal != Vec3()) vertex.normal = glm::normalize(normal);
  });
  if (!mirrors) return;
  // Mirroring reverses the winding, so it is swapped back to match the normals.
  for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

Bounds Surface::GetBounds() const {
  if (triangles.empty()) return {};
  Bounds bounds{triangles[0][0].position, triangles[0][0].position};
  for (const Triangle& triangle : triangles) {
    for (const MeshVertex& vertex : triangle) bounds = bounds.Including({vertex.position, vertex.position});
  }
  return bounds;
}

}  // namespace engine::shapes
