#include "engine/render/Atlas.h"

#include <stb_rect_pack.h>

#include "engine/render/Gl.h"

namespace engine {
namespace {

void Upload(Raster& raster, int level, glm::ivec2 corner) {
  std::vector<Pixel> bytes;
  bytes.reserve(static_cast<size_t>(raster.Size().x) * raster.Size().y);
  raster.ForEach([&](int, int, const Vec4& pixel) { bytes.emplace_back(glm::min(pixel, 1.0f) * 255.0f + 0.5f); });
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, raster.Size().x, raster.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bytes.data());
}

}  // namespace

// Room is handed out in blocks that are one texel of the smallest level, so that no level mixes two pictures.
struct Atlas::Page {
  Page(glm::ivec2 size, int halvings)
      : size(size), halvings(halvings), texture(gl::NewTexture()), skyline(size.x >> halvings) {
    glTexStorage2D(GL_TEXTURE_2D, halvings + 1, GL_RGBA8, size.x, size.y);
    if (halvings > 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    stbrp_init_target(&packer, size.x >> halvings, size.y >> halvings, skyline.data(), size.x >> halvings);
  }
  ~Page() { glDeleteTextures(1, &texture); }

  std::optional<glm::ivec2> Reserve(glm::ivec2 texels) {
    stbrp_rect blocks{.w = texels.x >> halvings, .h = texels.y >> halvings};
    if (!stbrp_pack_rects(&packer, &blocks, 1)) return std::nullopt;
    return glm::ivec2(blocks.x, blocks.y) << halvings;
  }

  glm::ivec2 size;
  int halvings;
  GLuint texture;
  std::vector<stbrp_node> skyline;
  stbrp_context packer;
};

Atlas::Atlas(int pageSize, int halvings) : pageSize(pageSize), halvings(halvings) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
  // What one frame alone needed must not count as too much.
  if (std::exchange(startedAfresh, false)) mostPages = std::max(mostPages, pages.size() + 1);
  if (pages.size() <= mostPages) return;
  pages.clear();
  patches.clear();
  startedAfresh = true;
}

std::pair<Atlas::Page&, glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  for (const auto& page : pages) {
    if (const auto corner = page->Reserve(size)) return {*page, *corner};
  }
  Page& page = *pages.emplace_back(std::make_unique<Page>(glm::max(size, pageSize), halvings));
  return {page, page.Reserve(size).value()};
}

Atlas::Patch Atlas::Add(const Picture& picture) {
  const int block = 1 << halvings;
  const int margin = std::max(block / 2, 2);
  Raster cell((picture.raster.Size() + 2 * margin + block - 1) / block * block);
  cell.Draw(picture.raster, glm::ivec2(margin));

  const auto [page, corner] = Reserve(cell.Size());
  glBindTexture(GL_TEXTURE_2D, page.texture);
  for (int level = 0; level <= halvings; ++level) {
    if (level > 0) cell = cell.Resized(cell.Size() / 2);
    Upload(cell, level, corner >> level);
  }
  const Vec2 texel = 1.0f / Vec2(page.size);
  return {page.texture, Vec2(corner + margin) * texel, texel, picture.raster.Size(), picture.offset};
}

}  // namespace engine
