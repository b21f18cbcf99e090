/*
 * Groups renderers that share a mesh, a picture, a winding and translucency, so that one instanced
 * call draws each group. A frame runs Clear(), then Add() for each renderer, then Upload(), which
 * picks the detail, sorts and fills one buffer for all groups, and then Draw(). Since `places`
 * holds indices into `batches` and Upload() reorders that list, Add() must not follow it before
 * the next Clear().
 */
#include "engine/render/draw/Batches.h"

#include <algorithm>

namespace engine::draw {
namespace {

constexpr GLuint firstInput = 5;
constexpr float coarseBelow = 0.055f;  // Of the screen's height.

}  // namespace

// GpuGeometry feeds locations 0 to 4, and Draw() feeds 5 to 9 for each instance. The matrix takes
// the three rows as its columns, which is why the position multiplies from the left.
const std::string_view Batches::shaderInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec2 coverAndGlow;

vec3 WorldPosition() { return vec4(position, 1.0) * mat3x4(row0, row1, row2); }
)";

void Batches::Clear() {
  batches.clear();
  places.clear();
}

void Batches::Add(const MeshRenderer& renderer, MeshStore& store, const Sighting& sighting) {
  static const Material plain;
  const Material& material = renderer.GetMaterial() ? *renderer.GetMaterial() : plain;
  const Color color = renderer.BlendedColor();
  const Mat4 rows = glm::transpose(renderer.Object().WorldMatrix());
  // A negative determinant means that the pose mirrors the mesh and so reverses its triangles'
  // winding, which Draw() answers with the other front face.
  const bool mirrored = glm::determinant(glm::mat3(rows)) < 0;
  const bool translucent = color.a < 1;

  // The size before the push is the index that a new batch will get.
  const auto [place, isNew] =
      places.try_emplace({renderer.GetMesh().get(), material.texture.get(), mirrored, translucent}, batches.size());
  if (isNew) {
    batches.push_back({.mesh = &store.Of(renderer.GetMesh()),
                       .texture = material.texture ? store.TextureOf(material.texture) : 0,
                       .mirrored = mirrored,
                       .translucent = translucent,
                       .sighting = sighting});
  }
  Batch& batch = batches[place->second];
  batch.instances.push_back({{rows[0], rows[1], rows[2]}, color, {material.cover, material.unlit}, sighting.distance});
  batch.sighting = {std::min(batch.sighting.distance, sighting.distance),
                    std::max(batch.sighting.apparentSize, sighting.apparentSize),
                    batch.sighting.indoors && sighting.indoors};
}

void Batches::Upload() {
  std::ranges::stable_sort(batches, {}, [](const Batch& batch) { return batch.sighting.distance; });
  std::vector<Batch::Instance> all;
  for (Batch& batch : batches) {
    // The whole batch takes the detail that its nearest needs: a second call would cost more than it saves.
    batch.geometry =
        batch.mesh->coarse && batch.sighting.apparentSize < coarseBelow ? &*batch.mesh->coarse : &*batch.mesh->fine;
    std::ranges::stable_sort(batch.instances, {}, &Batch::Instance::distance);
    batch.firstInstance = all.size();
    all.insert(all.end(), batch.instances.begin(), batch.instances.end());
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  gl::Upload(GL_ARRAY_BUFFER, all);
}

void Batches::Draw(const Batch& batch, int from, int to) const {
  constexpr size_t stride = sizeof(Batch::Instance);
  batch.geometry->Bind();
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (GLuint i = 0; i < 5; ++i) {
    // Instance must keep its order for these offsets: rows at 0, 16 and 32, the colour at 48, the
    // last pair at 64. The batch's own start is part of the offset.
    gl::FloatAttribute(firstInput + i, i < 4 ? 4 : 2, stride, batch.firstInstance * stride + i * sizeof(Vec4), 1);
  }
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  gl::DrawTriangles(from, to - from, static_cast<int>(batch.instances.size()));
}

}  // namespace engine::draw
