#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/AtlasPage.h"

namespace engine {

// Small pictures packed into a few large textures, each made when it is first asked for. When it has grown too large
// it starts afresh between two frames, so nobody keeps a patch beyond the frame.
class Atlas {
 public:
  // Whatever tells one picture from all the others.
  using Key = std::array<int32_t, 8>;

  struct Picture {
    Raster raster;
    glm::ivec2 offset;  // Kept for the caller.
  };

  struct Patch {
    uint32_t texture = 0;
    Vec2 corner;  // In the texture, from 0 to 1.
    Vec2 texel;   // The size of one, likewise.
    Vec2 size;    // In texels. At least one clear texel lies around it.
    Vec2 offset;
  };

  // With `halvings` it has so many smaller levels, for pictures that are seen from afar.
  Atlas(int pageSize, int halvings);

  void BeginFrame();

  template <class Draw>
  const Patch& Get(const Key& key, Draw draw) {
    const auto found = patches.find(key);
    return found != patches.end() ? found->second : patches[key] = Add(draw());
  }

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
  };

  Patch Add(const Picture& picture);
  std::pair<AtlasPage&, glm::ivec2> Reserve(glm::ivec2 size);

  int pageSize;
  int halvings;
  size_t mostPages = 2;
  bool startedAfresh = false;
  std::vector<std::unique_ptr<AtlasPage>> pages;
  std::unordered_map<Key, Patch, KeyHash> patches;
};

}  // namespace engine
