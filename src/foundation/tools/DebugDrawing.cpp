/*
 * Hands debug lines to the renderer; rays and rectangles go through DrawLine, so its one check of
 * the switch covers them too.
 */
#include "foundation/tools/DebugDrawing.h"

#include "engine/render/DebugLines.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace GameTool {

void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
  if (NeedDebugLogShow()) debug_lines::Add(start, end, color, duration);
}

void DrawRay(Vec3 start, Vec3 direction, Color color, float duration) {
  DrawLine(start, start + direction, color, duration);
}

void DrawRect(const Rect& rect) {
  // Six points give five segments; `min` comes twice to close the outline before the last one runs
  // inward.
  const Vec2 path[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}, rect.min, rect.Center()};
  for (size_t i = 1; i < std::size(path); ++i) DrawLine(Vec3(path[i - 1], 0), Vec3(path[i], 0));
}

}  // namespace GameTool
