/*
 * Translates between avatar file names and sprites, with names given relative to the avatars'
 * asset path.
 */
#include "liveops/contest/Avatars.h"

#include "engine/ui/Sprite.h"
#include "foundation/config/ResPath.h"

using namespace engine;

namespace Avatars {

std::vector<std::string> Names() {
  std::vector<std::string> names = assets::List(ResPath::AvatarsImage, Sprite::extension);
  for (std::string& name : names) name.erase(0, ResPath::AvatarsImage.size());
  return names;
}

Asset<Sprite> Load(const std::string& name) {
  const auto sprite = assets::Find<Sprite>(ResPath::AvatarsImage + name);
  // With no avatar files at all, at(0) throws.
  return sprite ? sprite : assets::Load<Sprite>(ResPath::AvatarsImage + Names().at(0));
}

// Loads the listed avatars one after another until one is the same asset, so the cost grows with
// the list.
std::string NameOf(const Asset<Sprite>& sprite) {
  for (const std::string& name : Names()) {
    if (Load(name) == sprite) return name;
  }
  return "";
}

}  // namespace Avatars
