/*
 * Paints a model into a raster on the processor. Painter does it all in its constructor: it turns
 * the vertices into view space, fits them to the picture, renders the labels at the resulting
 * scale and then fills the triangles against a depth buffer. It relies on the mesh's order of
 * solid, label and glass triangles. DrawMeshPicture shrinks the result, which smooths the edges.
 */
#include "engine/render/MeshPicture.h"

#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int oversampling = 2;
constexpr float filledShare = 0.96f;

// Light from the viewer's upper left, whichever way the model is turned. The normal is in view space.
Vec3 Lit(Vec3 color, Vec3 normal, Vec4 finish) {
  constexpr Vec3 towardsLight{-0.424f, 0.707f, -0.566f};
  constexpr Vec3 halfway{-0.24f, 0.4f, -0.885f};  // Between the light and the viewer.
  // Ranges from 0.52 facing away from the light to 1.08 facing it.
  const float light = 0.8f + 0.28f * glm::dot(normal, towardsLight);
  // Nothing until the dot product passes 11/12, then up to 1; cubing it below narrows the
  // highlight further.
  const float glint = Clamp01(glm::dot(normal, halfway) * 12 - 11);
  // Shade lowers the weaker channels more than the strongest, which keeps dark sides colourful. At
  // light 0.8, a channel of 0.5 beside a strongest of 1 drops to 0.465.
  const Vec3 deepened = color * (1.0f - Clamp01(1 - light) * 0.7f * (std::max({color.r, color.g, color.b}) - color));
  return glm::min(Lerp(deepened * light + 0.45f * glint * glint * glint * finish.z, color, finish.x), 1.0f);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class Painter {
 public:
  Painter(const Mesh& mesh, glm::ivec2 pixels, Vec2 view)
      : picture(pixels),
        depths(static_cast<size_t>(pixels.x) * pixels.y, INFINITY),
        vertices(mesh.Geometry().vertices) {
    const Quat toView = glm::conjugate(FromEuler({view, 0}));
    for (MeshVertex& vertex : vertices) {
      vertex.position = toView * vertex.position;
      vertex.normal = toView * vertex.normal;
    }
    // Ending at shadowsStart keeps the shadow shapes out of both the painting and the fit.
    const std::span indices(mesh.Geometry().indices.data(), mesh.Geometry().shadowsStart);
    const float scale = Fit(indices);
    for (const auto& [sprite, size] : mesh.Pictures()) {
      // Sized for the final picture, not the oversampled one. The order must match the mesh's
      // pictures, since Paint looks labels up by that index.
      labels.push_back(sprite->Render(glm::clamp(glm::ivec2(size * scale / float{oversampling}), 1, pixels.x)));
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
      Paint(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
  }

  Raster picture;

 private:
  // Moves the vertices into the picture, and answers the pixels to a metre.
  float Fit(std::span<const uint32_t> indices) {
    // An inside-out box, which the first vertex replaces.
    Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const uint32_t index : indices) seen = seen.Including({vertices[index].position, vertices[index].position});
    // In a picture 224 pixels square, a view 1 m wide and 0.5 m high allows 215 and 430 pixels to
    // a metre; the smaller fits both ways.
    const Vec2 room = Vec2(picture.Size()) * filledShare / glm::max(Vec2(seen.Size()), 1e-4f);
    const float scale = std::min(room.x, room.y);
    for (MeshVertex& vertex : vertices) {
      vertex.position = (vertex.position - seen.Center()) * scale + Vec3(picture.Size(), 0) / 2.0f;
    }
    return scale;
  }

  void Paint(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const float area = Cross(b.position - a.position, c.position - a.position);
    // Skips triangles that face away or are seen edge-on, which also rules out dividing by zero
    // below.
    if (area >= 0) return;
    const glm::ivec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), picture.Size() - 1);

    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 point(x + 0.5f, y + 0.5f, 0);
        // Each weight is the share of the area opposite its corner. Inside the triangle all three
        // are positive and add up to 1.
        const Vec3 weights =
            Vec3(Cross(b.position - point, c.position - point), Cross(c.position - point, a.position - point),
                 Cross(a.position - point, b.position - point)) /
            area;
        if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
        const auto blend = [&](auto member) {
          return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z;
        };

        float& nearest = depths[static_cast<size_t>(y) * picture.Size().x + x];
        const float depth = blend(&MeshVertex::position).z;
        // Smaller is nearer. Equal depth passes, so the later triangle wins.
        if (depth > nearest) continue;
        // Labels and glass are tested against the depths but hide nothing themselves.
        if (a.picture < 0 && a.color.a >= 1) nearest = depth;

        Vec4 color = blend(&MeshVertex::color);
        if (a.picture >= 0) color *= LabelColor(labels[a.picture], blend(&MeshVertex::uv));
        Vec4& pixel = picture.At(x, y);
        // On a clear pixel, red at alpha 0.5 leaves (0.5, 0, 0, 0.5): the picture holds colours
        // already multiplied by alpha.
        pixel = Lerp(pixel, Vec4(Lit(color, Normalized(blend(&MeshVertex::normal)), a.finish), 1), color.a);
      }
    }
  }

  static Vec4 LabelColor(const Raster& label, Vec2 uv) {
    const Vec4 texel = label.Sample(Vec2(uv.x, 1 - uv.y) * Vec2(label.Size()));
    // Divides the alpha back out, as Paint multiplies by it again when blending.
    return {Vec3(texel) / std::max(texel.a, 1e-4f), texel.a};
  }

  std::vector<float> depths;
  std::vector<MeshVertex> vertices;
  std::vector<Raster> labels;
};

Sprite::PictureSource ReadModelLayer(const DataNode& value) {
  // Without a `mesh` key the value itself is read as the model, seen from the default view.
  const DataNode* named = value.IsMap() ? value.Find("mesh") : nullptr;
  if (named) value.AllowOnly({"mesh", "view"});
  const auto mesh = Read<Asset<Mesh>>(named ? *named : value);
  if (!mesh) value.Fail("expected a model");
  const Vec2 view = named ? ReadOr(value, "view", threeQuarterView) : threeQuarterView;
  return [mesh, view](glm::ivec2 pixels) { return DrawMeshPicture(*mesh, pixels, view); };
}

const bool registered = Sprite::RegisterLayer("model", ReadModelLayer);

}  // namespace

Raster DrawMeshPicture(const Mesh& mesh, glm::ivec2 pixels, Vec2 view) {
  // With nothing but shadows there are no vertices to measure, and Fit would work from an infinite
  // box.
  if (mesh.Geometry().shadowsStart == 0) return Raster(pixels);
  return Painter(mesh, pixels * oversampling, view).picture.Resized(pixels);
}

}  // namespace engine
