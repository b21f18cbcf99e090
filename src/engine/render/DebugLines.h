#pragma once

#include <vector>

#include "engine/core/Math.h"

// Lines drawn over the world, to see what the code is doing.
namespace engine::debug_lines {

struct Line {
  Vec3 from, to;
  Color color;
  double until = 0;
};

// With no seconds, or fewer, it shows for this frame.
void Add(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);

const std::vector<Line>& Current();

}  // namespace engine::debug_lines
