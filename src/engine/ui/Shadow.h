#pragma once

#include "engine/assets/Fields.h"

namespace engine {

// What an image, a text or a sprite's layer casts. Written as {blur: 24, offset: [0, -8], color: "#00000040"}, or as
// one number: the blur, with a drop that suits it.
struct Shadow {
  static Shadow FromData(const DataNode& node);

  float blur = 0;  // The width of the soft edge.
  Vec2 offset;
  Color color{0.08f, 0.12f, 0.18f, 0.3f};
};

}  // namespace engine
