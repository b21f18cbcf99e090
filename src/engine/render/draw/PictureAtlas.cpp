#include "engine/render/draw/PictureAtlas.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine::draw {
namespace {

constexpr int pageSize = 2048;
constexpr int levels = 4;
constexpr int grain = 1 << (levels - 1);  // One texel of the smallest level.

// Large signs are read from further away, so they need fewer pixels to the metre than a tin does.
glm::ivec2 PixelsFor(Vec2 metres) {
  const float longest = std::max({metres.x, metres.y, 1e-3f});
  const float pixels = glm::clamp(340 * std::sqrt(longest), 64.0f, 1024.0f);
  return glm::max(glm::ivec2(glm::ceil(metres / longest * pixels / float{grain})), 1) * grain;
}

void UploadLevels(Raster raster, glm::ivec2 corner) {
  for (int level = 0; level < levels; ++level) {
    if (level > 0) raster = raster.Resized(raster.Size() / 2);
    std::vector<Pixel> bytes;
    raster.ForEach([&](int, int, Vec4& pixel) { bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f); });
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, raster.Size().x, raster.Size().y,
                    GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  }
}

}  // namespace

void FilterByDistance() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

PictureAtlas::Placement PictureAtlas::Place(const std::vector<Mesh::Picture>& pictures) {
  if (pictures.empty()) return {};
  for (const bool fresh : {page == 0, true}) {
    if (fresh) StartPage();
    Placement placement{page};
    for (const Mesh::Picture& picture : pictures) {
      if (const std::optional<Rect> place = TryPlace(picture)) placement.places.push_back(*place);
    }
    if (placement.places.size() == pictures.size()) return placement;
  }
  log::Error("A model has more label pictures than one texture holds. Split it, or name shared sprites by path.");
  return {page, std::vector<Rect>(pictures.size())};
}

std::optional<Rect> PictureAtlas::TryPlace(const Mesh::Picture& picture) {
  const glm::ivec2 pixels = PixelsFor(picture.size);
  const std::pair key(picture.sprite->Id(), pixels.x);
  if (const auto found = placed.find(key); found != placed.end()) return found->second;

  const glm::ivec2 cell = pixels + 2 * grain;
  if (cursor.x + cell.x > pageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (cursor.y + cell.y > pageSize) return std::nullopt;

  glBindTexture(GL_TEXTURE_2D, page);
  UploadLevels(picture.sprite->Render(pixels).Padded(grain), cursor);
  const Vec2 corner = cursor + grain;
  cursor.x += cell.x;
  rowHeight = std::max(rowHeight, cell.y);
  // A raster has its bottom row first, and a label's coordinates start at its top.
  return placed[key] = {(corner + Vec2(0, pixels.y)) / float{pageSize}, (corner + Vec2(pixels.x, 0)) / float{pageSize}};
}

void PictureAtlas::StartPage() {
  page = gl::NewTexture();
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, pageSize, pageSize);
  FilterByDistance();
  placed.clear();
  cursor = {};
  rowHeight = 0;
}

}  // namespace engine::draw
