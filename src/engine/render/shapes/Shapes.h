#pragma once

#include "engine/render/shapes/Surface.h"

// The shapes that Mesh.h describes, each about its own origin.
namespace engine::shapes {

// One shape as it was written, and what it inherits.
struct Recipe {
  const DataNode& node;
  const DataNode& size;  // The value of the key that names the shape.
  MeshVertex paint;      // Its colour and finish.
  bool coarse = false;
  Vec2 labelSize;  // Cut down to the proportions of its picture.

  MeshVertex Vertex(Vec3 position, Vec3 normal) const {
    MeshVertex vertex = paint;
    vertex.position = position;
    vertex.normal = normal;
    return vertex;
  }
  // A number of segments; a coarse model has fewer.
  int Count(std::string_view key, int usual, int least) const;
  // A bevel or a corner's radius, at most `most`; a coarse model has none.
  float Rounding(std::string_view key, float most) const;
};

// Replaces each bend of a path with an arc of about that radius.
std::vector<Vec3> RoundCorners(const std::vector<Vec3>& path, float radius, bool closed);

// Whether two faces meet at no more than `crease` degrees, and so are shaded as one.
bool IsSmooth(Vec2 normal, Vec2 otherNormal, float crease);

Surface Box(const Recipe& recipe);
Surface Extrusion(const Recipe& recipe);
Surface Tube(const Recipe& recipe);

Surface Cylinder(const Recipe& recipe);
Surface Cone(const Recipe& recipe);
Surface Capsule(const Recipe& recipe);
Surface Sphere(const Recipe& recipe);
Surface Torus(const Recipe& recipe);
Surface Lathe(const Recipe& recipe);

Surface Quad(const Recipe& recipe);
Surface Disc(const Recipe& recipe);
Surface Tiles(const Recipe& recipe);
Surface Label(const Recipe& recipe);
Surface Shadow(const Recipe& recipe);

}  // namespace engine::shapes
