#pragma once

#include "engine/render/Listed.h"

namespace engine {

class MeshRenderer;

// While it is enabled, a line round the silhouette of its object's mesh. Outlines that touch merge into one, so the
// parts of a figure may each have their own.
//
//   Outline: {color: green, width: 10, enabled: false}
class Outline : public Listed<Outline> {
 public:
  static constexpr float widest = 10;

  void Describe(Fields& fields) override;

  // The active renderers that it goes round.
  std::vector<Handle<MeshRenderer>> Renderers() const;

  Color color{0, 1, 0};
  // The same at any distance: from a fine line at 1 to a bold one at 10.
  float width = 4;
  // Whether it goes round the meshes below the object too. On an object without a mesh it always does.
  bool withChildren = false;
};

}  // namespace engine
