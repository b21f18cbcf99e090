#pragma once

#include <memory>
#include <optional>

#include "engine/render/Raster.h"

namespace engine {

// One texture that small pictures are packed into. Room is handed out in blocks that are one texel of its smallest
// level, so that no level mixes two pictures.
class AtlasPage {
 public:
  // It has `halvings` smaller levels, for pictures that are seen from afar.
  AtlasPage(glm::ivec2 size, int halvings);
  ~AtlasPage();

  uint32_t Texture() const { return texture; }
  glm::ivec2 Size() const { return size; }

  // The corner of free room of that size, which is whole blocks. None when the page has no such room left.
  std::optional<glm::ivec2> Reserve(glm::ivec2 texels);
  // Fills reserved room, on every level.
  void Upload(Raster cell, glm::ivec2 corner) const;

 private:
  struct Packer;

  glm::ivec2 size;
  int halvings;
  uint32_t texture;
  std::unique_ptr<Packer> packer;
};

}  // namespace engine
