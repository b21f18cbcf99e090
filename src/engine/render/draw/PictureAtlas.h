#pragma once

#include <map>

#include "engine/render/AtlasPage.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine::draw {

// The pictures of all labels, packed on as few textures as will hold them.
class PictureAtlas {
 public:
  struct Placement {
    GLuint texture = 0;
    std::vector<Rect> places;  // For each picture, its texture coordinates.
  };

  // One mesh's pictures all go on the same texture.
  Placement Place(const std::vector<Mesh::Picture>& pictures);

 private:
  struct Cell {
    glm::ivec2 corner;
    bool isPainted = false;
  };

  // None unless the newest page has room for them all.
  std::optional<Placement> TryPlace(const std::vector<Mesh::Picture>& pictures);
  Cell* TryReserve(const Mesh::Picture& picture);

  std::vector<std::unique_ptr<AtlasPage>> pages;
  std::map<std::pair<uint32_t, int>, Cell> cells;  // Of the newest page, by sprite and width.
};

}  // namespace engine::draw
