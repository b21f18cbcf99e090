#pragma once

#include <functional>

#include "engine/ui/sprite/LayerKeys.h"

namespace engine {

// The shape of a sprite's vector layer.
struct Figure {
  // Empty when the layer is of another kind.
  static std::optional<Figure> Read(LayerKeys& keys);

  // From a point to the edge, negative inside. It never overstates the way from outside.
  std::function<float(Vec2)> distance;
  Rect bounds;
};

}  // namespace engine
