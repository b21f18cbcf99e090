#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"

namespace engine {

// Pitch and yaw of the view from above the front right.
inline constexpr Vec2 threeQuarterView{22, -28};

// A smooth-edged picture of a model on a clear ground, as large as fits. It needs no graphics context. Sprites have it
// as a layer:
//
//   {model: Models/Goods/Apple, size: 112}
//   {model: {mesh: Models/Goods/Pizza, view: [50, -20]}}
Raster DrawMeshPicture(const Mesh& mesh, glm::ivec2 pixels, Vec2 view = threeQuarterView);

}  // namespace engine
