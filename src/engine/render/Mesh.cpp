/*
 * Turns a model's triangles into indexed geometry, with equal vertices merged and triangles sorted
 * by drawing pass. FromData reads the model once in full and, if it is small, again in a coarser
 * form.
 */
#include "engine/render/Mesh.h"

#include <unordered_map>

#include "engine/render/shapes/ModelReader.h"

namespace engine {
namespace {

constexpr float largestCoarsened = 2;  // Metres across.
constexpr float tinyShare = 0.12f;     // Of the model's size.
// A coarse version is kept only below this share of the full index count: under 800 for 1000.
constexpr float worthwhileShare = 0.8f;

struct VertexHash {
  // Hashes the raw bytes, so MeshVertex must have no padding, or equal vertices could hash apart.
  size_t operator()(const MeshVertex& vertex) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
  }
};

enum class Pass { Solid, Label, Translucent };

Pass PassOf(const shapes::Triangle& triangle) {
  // A picture decides before alpha does, so a translucent label is still a label.
  if (triangle[0].picture >= 0) return Pass::Label;
  const bool solid = std::ranges::all_of(triangle, [](const MeshVertex& vertex) { return vertex.color.a >= 1; });
  return solid ? Pass::Solid : Pass::Translucent;
}

MeshGeometry Weld(const shapes::Model& model) {
  MeshGeometry geometry;
  std::unordered_map<MeshVertex, uint32_t, VertexHash> known;
  const auto add = [&](const shapes::Surface& surface, Pass pass) {
    for (const shapes::Triangle& triangle : surface.triangles) {
      if (PassOf(triangle) != pass) continue;
      for (const MeshVertex& vertex : triangle) {
        const auto [entry, isNew] = known.try_emplace(vertex, geometry.vertices.size());
        if (isNew) geometry.vertices.push_back(vertex);
        geometry.indices.push_back(entry->second);
      }
    }
    // The count after one pass is where the next begins: 36 solid and 6 label indices give
    // labelsStart 36 and glassStart 42.
    return static_cast<int>(geometry.indices.size());
  };
  geometry.labelsStart = add(model.body, Pass::Solid);
  geometry.glassStart = add(model.body, Pass::Label);
  geometry.shadowsStart = add(model.body, Pass::Translucent);
  add(model.shadows, Pass::Translucent);
  return geometry;
}

}  // namespace

ENGINE_ASSET(Mesh);

Mesh Mesh::FromData(const DataNode& node) {
  Mesh mesh;
  const shapes::Model model = shapes::ModelReader(mesh.pictures).Read(node);
  mesh.geometry = Weld(model);
  mesh.bounds = (model.body.triangles.empty() ? model.shadows : model.body).GetBounds();

  if (const float size = glm::length(mesh.bounds.Size()); size < largestCoarsened) {
    // The second reading gets its own list, to leave the mesh's pictures as the first reading made
    // them.
    std::vector<Picture> samePictures;
    MeshGeometry coarse = Weld(shapes::ModelReader(samePictures).Coarse(size * tinyShare).Read(node));
    if (coarse.indices.size() < mesh.geometry.indices.size() * worthwhileShare) mesh.coarse = std::move(coarse);
  }
  return mesh;
}

}  // namespace engine
