#pragma once

#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/draw/Occlusion.h"
#include "engine/render/draw/PictureAtlas.h"
#include "engine/render/draw/Silhouette.h"

namespace engine::draw {

// A geometry in the graphics card's memory. Its vertices are the inputs 0 to 4.
class GpuGeometry {
 public:
  GpuGeometry(const MeshGeometry& source, const std::vector<Rect>& picturePlaces);
  GpuGeometry(const GpuGeometry&) = delete;
  ~GpuGeometry();

  void Bind() const { glBindVertexArray(array); }

  const MeshGeometry& source;

 private:
  GLuint array = gl::NewVertexArray();
  GLuint vertices = gl::NewBuffer();
  GLuint indices = gl::NewBuffer(GL_ELEMENT_ARRAY_BUFFER);
};

// All that drawing keeps for one mesh.
struct StoredMesh {
  Asset<Mesh> mesh;
  GLuint pictures = 0;
  std::optional<GpuGeometry> fine, coarse;
  std::vector<Occlusion::Face> largeFaces;
  std::optional<Silhouette> silhouette;  // From when it is first outlined.
};

// Uploads meshes and textures when they are first drawn, and frees them when nothing else holds them any more.
class MeshStore {
 public:
  StoredMesh& Of(const Asset<Mesh>& mesh);
  GLuint TextureOf(const std::shared_ptr<const Bitmap>& bitmap);

  void DropUnused();

 private:
  std::unordered_map<const Mesh*, StoredMesh> meshes;
  std::unordered_map<std::shared_ptr<const Bitmap>, GLuint> textures;
  PictureAtlas atlas;
};

}  // namespace engine::draw
