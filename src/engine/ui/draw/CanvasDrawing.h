#pragma once

// Each draws into the frame that is bound.
namespace engine {

// After the world, while its depths are still there.
void DrawWorldCanvases();
void DrawScreenCanvases();

}  // namespace engine
