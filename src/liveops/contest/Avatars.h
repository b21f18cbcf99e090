#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

// The contestants' pictures. A save names one by its file.
namespace Avatars {

std::vector<std::string> Names();
// The first avatar stands in for one that is no longer there.
engine::Asset<engine::Sprite> Load(const std::string& name);
// Empty for a sprite that is no avatar.
std::string NameOf(const engine::Asset<engine::Sprite>& sprite);

}  // namespace Avatars
