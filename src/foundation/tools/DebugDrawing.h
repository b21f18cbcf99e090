#pragma once

#include "engine/core/Math.h"

// Lines in the world, drawn only while the debug-log switch is on. Without a duration they show for one frame.
namespace GameTool {

void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = {}, float duration = -1);
void DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color = {}, float duration = -1);
// In the plane z = 0, with a line from its first corner to its centre.
void DrawRect(const engine::Rect& rect);

}  // namespace GameTool
