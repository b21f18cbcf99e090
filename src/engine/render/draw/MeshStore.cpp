/*
 * Builds the GPU's copy of a mesh or picture at its first request and returns the same one
 * afterwards. DropUnused() removes what nobody else holds. A Batch keeps pointers into these
 * entries, so that call belongs outside the span from Batches::Add() to the last Draw().
 */
#include "engine/render/draw/MeshStore.h"

namespace engine::draw {

GpuGeometry::GpuGeometry(const MeshGeometry& source, const std::vector<Rect>& picturePlaces) : source(source) {
  std::vector<MeshVertex> placed = source.vertices;
  for (MeshVertex& vertex : placed) {
    if (vertex.picture >= 0) {
      // Moves the coordinates into the picture's place in the atlas: (0.5, 0.5) in a place from
      // (0.5, 0) to (1, 0.5) becomes (0.75, 0.25).
      vertex.uv = glm::mix(picturePlaces[vertex.picture].min, picturePlaces[vertex.picture].max, vertex.uv);
    } else if (!picturePlaces.empty()) {
      vertex.uv -= 2;  // Below zero, it tells the shader to leave the picture out.
    }
  }
  gl::Upload(GL_ARRAY_BUFFER, placed, GL_STATIC_DRAW);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, source.indices, GL_STATIC_DRAW);
  // The locations match the first five of Batches::shaderInputs.
  gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  gl::FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  gl::FloatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
  gl::FloatAttribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, finish));
  gl::FloatAttribute(4, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
}

GpuGeometry::~GpuGeometry() {
  glDeleteVertexArrays(1, &array);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

StoredMesh& MeshStore::Of(const Asset<Mesh>& mesh) {
  // The key is a bare address, but the entry holds its mesh, so no other mesh can take that
  // address meanwhile.
  StoredMesh& stored = meshes[mesh.get()];
  if (!stored.mesh) {
    const PictureAtlas::Placement placement = atlas.Place(mesh->Pictures());
    stored.mesh = mesh;
    stored.pictures = placement.texture;
    stored.largeFaces = Occlusion::FacesOf(mesh->Geometry());
    stored.fine.emplace(mesh->Geometry(), placement.places);
    if (mesh->CoarseGeometry()) stored.coarse.emplace(*mesh->CoarseGeometry(), placement.places);
  }
  return stored;
}

GLuint MeshStore::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
  GLuint& texture = textures[bitmap];
  if (!texture) {
    std::vector<Pixel> premultiplied = bitmap->pixels;
    // Premultiplying before the mipmaps keeps clear pixels from bleeding colour: 200 at alpha 128
    // becomes 100. Bytes would overflow, hence the ints.
    for (Pixel& pixel : premultiplied) pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};
    texture = gl::NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->width, bitmap->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::FilterByDistance();
  }
  return texture;
}

void MeshStore::DropUnused() {
  // One count is the store's own.
  std::erase_if(meshes, [](const auto& entry) { return entry.second.mesh.use_count() <= 1; });
  std::erase_if(textures, [](const auto& entry) {
    const bool unused = entry.first.use_count() == 1;
    // A texture is a bare number and needs deleting by hand, while GpuGeometry frees its buffers
    // itself.
    if (unused) glDeleteTextures(1, &entry.second);
    return unused;
  });
}

}  // namespace engine::draw
