#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/sprite/LayerKeys.h"

// The kinds of sprite layer that arrive as pixels. Each source keeps its proportions, and so may answer a picture that
// is smaller than was asked.
namespace engine::pictures {

// Both throw for one that the fonts lack.
Sprite::PictureSource Emoji(std::string_view emoji);
Sprite::PictureSource Icon(std::string_view name);

// Empty when the layer is of another kind. `size` is the room that it has, in units.
Sprite::PictureSource Read(LayerKeys& keys, Vec2 size);

bool Register(std::string_view key, Sprite::PictureReader reader);

}  // namespace engine::pictures
