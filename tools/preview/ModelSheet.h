#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// Models on a plain floor, each with its name, triangles and size. `list` holds resource paths and folders, separated
// by commas. A single model is shown from four sides.
engine::Bitmap DrawModelSheet(const std::string& list, glm::ivec2 size);

// Adds a camera that takes over from any other.
void LookFrom(engine::Vec3 eye, engine::Vec3 target, float fieldOfView = 60);
