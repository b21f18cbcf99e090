#pragma once

namespace engine {

// Begins a frame: clears the screen and the statistics, and draws what the main camera sees. The depth buffer is left
// for what else stands in the world, with blending, culling and the depth and stencil tests switched off.
void DrawWorld();

}  // namespace engine
