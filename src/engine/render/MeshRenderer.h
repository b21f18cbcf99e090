#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Shows a mesh at its object's pose. All that show the same mesh are drawn in one call, and one that stands still
// costs nothing between drawings. A mesh as large as a bench casts a shadow in the sun until it first moves.
//
//   MeshRenderer: {mesh: Models/Goods/Apple}
//   MeshRenderer: {mesh: {box: [1, 0.1, 1]}, material: Materials/Ghost, tint: $teal, castsShadow: false}
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { boundsAreStale = true; }

  const Asset<Mesh>& GetMesh() const { return mesh; }
  void SetMesh(Asset<Mesh> newMesh);
  // Null for the mesh's own look.
  const Asset<Material>& GetMaterial() const { return material; }
  void SetMaterial(Asset<Material> newMaterial) { material = std::move(newMaterial); }
  // Gives it a copy of its material with that picture.
  void SetTexture(std::shared_ptr<const Bitmap> texture);

  // The material's colour times the tint.
  Color BlendedColor() const { return material ? Color::FromVec4(material->color.ToVec4() * tint.ToVec4()) : tint; }

  // Both are right on inactive objects too. Without a mesh they are a point at the origin.
  Bounds LocalBounds() const { return mesh ? mesh->GetBounds() : Bounds(); }
  const Bounds& WorldBounds() const;

  // For the drawing: whether it belongs in the sun's shadow map. From the first call on, a move rules it out.
  bool CastsStandingShadow();

  // Multiplies the material's colour.
  Color tint;

 protected:
  void OnMoved() override;

 private:
  Asset<Mesh> mesh;
  Asset<Material> material;
  bool castsShadow = true;
  bool wasDrawn = false;
  bool hasMoved = false;
  mutable bool boundsAreStale = true;
  mutable Bounds worldBounds;
};

// Round the meshes of the object and all below it, in the object's own space. Empty when there are none.
std::optional<Bounds> BoundsOfMeshes(const SceneObject& root, Search search = Search::ActiveOnly);

}  // namespace engine
