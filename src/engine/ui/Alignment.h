#pragma once

#include "engine/core/Math.h"

namespace engine {

struct DataNode;

// Where something stands in a larger rectangle. In data, any of left, right, top, bottom and center joined by "-".
struct Alignment {
  static Alignment FromData(const DataNode& node);

  Vec2 point{0.5f};  // From 0 to 1, y up.
};

}  // namespace engine
