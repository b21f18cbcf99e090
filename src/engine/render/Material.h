#pragma once

#include "engine/assets/Asset.h"

namespace engine {

struct Bitmap;

// How a renderer changes the look of its mesh. Renderers of one mesh are drawn together whatever their materials'
// colours, so a palette costs nothing.
//
//   {color: $coral}                                    paints a white mesh
//   {color: [$green, 0.5], cover: 0.8, unlit: true}    a ghost
struct Material {
  static constexpr std::string_view extension = ".material.yaml";

  void Describe(Fields& fields) {
    fields("color", color);
    fields("cover", cover);
    fields("unlit", unlit);
  }

  // Multiplies the mesh's colours. With an alpha below 1 the whole mesh is translucent.
  Color color;
  // How far the mesh's own colours are first washed out to white, 0 to 1.
  float cover = 0;
  bool unlit = false;
  // Set from code: stretched over each `quad` and `disc` of the mesh.
  std::shared_ptr<const Bitmap> texture;
};

}  // namespace engine
