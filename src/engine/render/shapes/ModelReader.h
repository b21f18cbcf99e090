#pragma once

#include "engine/render/shapes/Surface.h"

namespace engine::shapes {

struct Recipe;

// Shadows are kept apart because they take no paint and do not count towards the bounds.
struct Model {
  void Append(const Model& other);
  Model Transformed(const Mat4& matrix) const;

  Surface body;
  Surface shadows;
};

// Turns a model's tree of shapes and groups (see Mesh.h) into triangles.
class ModelReader {
 public:
  // The labels' pictures are added to the list.
  explicit ModelReader(std::vector<Mesh::Picture>& pictures) : pictures(pictures) {}

  // Makes it build the model for the distance, without the shapes that are smaller than `size`.
  ModelReader& Coarse(float size) {
    smallestShape = size;
    return *this;
  }

  Model Read(const DataNode& node) { return Read(node, {}); }

 private:
  // What a group hands down.
  struct Style {
    Style With(const DataNode& node) const;

    MeshVertex paint{.finish = {0, 0, 0.1f, 1}};
    bool flat = false;
    bool twoSided = false;
  };

  Model Read(const DataNode& node, const Style& inherited);
  Model ReadShape(const DataNode& node, const Style& style);
  void AddPicture(Recipe& recipe);

  std::vector<Mesh::Picture>& pictures;
  float smallestShape = 0;
};

}  // namespace engine::shapes
