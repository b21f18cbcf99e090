#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine::draw {

// The pictures of all labels, packed in rows on as few textures as will hold them.
class PictureAtlas {
 public:
  struct Placement {
    GLuint texture = 0;
    std::vector<Rect> places;  // For each picture, its texture coordinates.
  };

  // One mesh's pictures all go on the same texture.
  Placement Place(const std::vector<Mesh::Picture>& pictures);

 private:
  std::optional<Rect> TryPlace(const Mesh::Picture& picture);
  void StartPage();

  GLuint page = 0;
  std::map<std::pair<uint32_t, int>, Rect> placed;  // By sprite and width.
  glm::ivec2 cursor;
  int rowHeight = 0;
};

// For a texture that has smaller levels and is bound.
void FilterByDistance();

}  // namespace engine::draw
