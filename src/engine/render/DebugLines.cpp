#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"

namespace engine::debug_lines {
namespace {

// Pruned on adding too, because a run may never draw.
std::vector<Line>& Pruned() {
  static std::vector<Line> lines;
  std::erase_if(lines, [](const Line& line) { return line.until < time::RealNow(); });
  return lines;
}

}  // namespace

void Add(Vec3 from, Vec3 to, Color color, float seconds) {
  Pruned().push_back({from, to, color, time::RealNow() + std::max(0.0f, seconds)});
}

const std::vector<Line>& Current() { return Pruned(); }

}  // namespace engine::debug_lines
