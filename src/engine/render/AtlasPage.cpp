/*
 * Pairs one texture with a packer that works in blocks, not texels. Reserve finds the room, and
 * Upload then fills it on each level.
 */
#include "engine/render/AtlasPage.h"

#include <stb_rect_pack.h>

#include "engine/render/Gl.h"

namespace engine {

struct AtlasPage::Packer {
  explicit Packer(glm::ivec2 blocks) : skyline(blocks.x) {
    stbrp_init_target(&context, blocks.x, blocks.y, skyline.data(), blocks.x);
  }

  // One node for each block of width, which stb_rect_pack needs to place any set of widths. The
  // context points into this memory and into itself, so a Packer must stay where it was made.
  std::vector<stbrp_node> skyline;
  stbrp_context context;
};

AtlasPage::AtlasPage(glm::ivec2 size, int halvings)
    : size(size), halvings(halvings), texture(gl::NewTexture()), packer(std::make_unique<Packer>(size >> halvings)) {
  glTexStorage2D(GL_TEXTURE_2D, halvings + 1, GL_RGBA8, size.x, size.y);
  if (halvings > 0) gl::FilterByDistance();
}

AtlasPage::~AtlasPage() { glDeleteTextures(1, &texture); }

std::optional<glm::ivec2> AtlasPage::Reserve(glm::ivec2 texels) {
  // With 3 halvings, 24 texels are 3 blocks, and a corner at block 5 is texel 40.
  stbrp_rect blocks{.w = texels.x >> halvings, .h = texels.y >> halvings};
  if (!stbrp_pack_rects(&packer->context, &blocks, 1)) return std::nullopt;
  return glm::ivec2(blocks.x, blocks.y) << halvings;
}

void AtlasPage::Upload(Raster cell, glm::ivec2 corner) const {
  glBindTexture(GL_TEXTURE_2D, texture);
  std::vector<Pixel> bytes(static_cast<size_t>(cell.Size().x) * cell.Size().y);
  for (int level = 0; level <= halvings; ++level) {
    if (level > 0) cell = cell.Resized(cell.Size() / 2);
    Pixel* next = bytes.data();
    // Adding a half rounds to the nearest value, since the conversion cuts off the fraction.
    cell.ForEach([&](int, int, const Vec4& pixel) { *next++ = glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f; });
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.Size().x, cell.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bytes.data());
  }
}

}  // namespace engine
