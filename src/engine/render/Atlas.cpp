/*
 * Draws a new picture into a cell with a clear margin, finds the cell room on a page and uploads
 * it. Pages and patches are dropped together, because a patch names its page's texture.
 */
#include "engine/render/Atlas.h"

namespace engine {

Atlas::Atlas(int pageSize, int halvings) : pageSize(pageSize), halvings(halvings) {}

void Atlas::BeginFrame() {
  // What one frame alone needed must not count as too much.
  if (std::exchange(startedAfresh, false)) mostPages = std::max(mostPages, pages.size() + 1);
  // With 3 pages against a limit of 2 all are dropped; if the next frame fills 3 again, the limit
  // becomes 4.
  if (pages.size() <= mostPages) return;
  pages.clear();
  patches.clear();
  startedAfresh = true;
}

std::pair<AtlasPage&, glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  for (const auto& page : pages) {
    if (const auto corner = page->Reserve(size)) return {*page, *corner};
  }
  AtlasPage& page = *pages.emplace_back(std::make_unique<AtlasPage>(glm::max(size, pageSize), halvings));
  return {page, page.Reserve(size).value()};
}

Atlas::Patch Atlas::Add(const Picture& picture) {
  const int block = 1 << halvings;
  const int margin = std::max(block / 2, 2);
  // Rounded up to whole blocks: with 3 halvings a block is 8 and the margin 4, so 10 texels take
  // 24.
  Raster cell((picture.raster.Size() + 2 * margin + block - 1) / block * block);
  cell.Draw(picture.raster, glm::ivec2(margin));

  const auto [page, corner] = Reserve(cell.Size());
  page.Upload(std::move(cell), corner);
  const Vec2 texel = 1.0f / Vec2(page.Size());
  return {page.Texture(), Vec2(corner + margin) * texel, texel, picture.raster.Size(), picture.offset};
}

}  // namespace engine
