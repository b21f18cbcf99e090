#pragma once

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/draw/MeshStore.h"

namespace engine::draw {

// How a renderer is seen in this frame.
struct Sighting {
  float distance = 0;  // To its far side, so that floors and walls come after what hides them.
  float apparentSize = 1;
  bool indoors = false;
};

// Renderers that one call can draw.
struct Batch {
  // The inputs 5 to 9.
  struct Instance {
    Vec4 rows[3];  // Of the world matrix.
    Color color;
    Vec2 coverAndGlow;
    float distance;  // Not an input.
  };

  const MeshGeometry& Source() const { return geometry->source; }

  StoredMesh* mesh = nullptr;
  const GpuGeometry* geometry = nullptr;
  GLuint texture = 0;  // The material's.
  bool mirrored = false;
  bool translucent = false;
  Sighting sighting;  // The nearest and the largest, and indoors only when all are.
  std::vector<Instance> instances;
  size_t firstInstance = 0;
};

// Sorts renderers into batches, anew for each frame.
class Batches {
 public:
  // Declares the inputs of a vertex shader, and `vec3 WorldPosition()`.
  static const std::string_view shaderInputs;

  void Clear();
  void Add(const MeshRenderer& renderer, MeshStore& store, const Sighting& sighting = {});
  // After the last Add. Puts the batches and their instances in order, from near to far.
  void Upload();

  const std::vector<Batch>& All() const { return batches; }
  // A range of the batch's indices, for each of its instances.
  void Draw(const Batch& batch, int from, int to) const;

 private:
  using Key = std::tuple<const Mesh*, const Bitmap*, bool, bool>;

  std::vector<Batch> batches;
  std::map<Key, size_t> places;
  GLuint buffer = gl::NewBuffer();
};

}  // namespace engine::draw
