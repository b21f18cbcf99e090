#include "engine/render/draw/PictureAtlas.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine::draw {
namespace {

constexpr int pageSize = 2048;
constexpr int halvings = 3;
constexpr int grain = 1 << halvings;  // One texel of the smallest level.

// Large signs are read from further away, so they need fewer pixels to the metre than a tin does. Nor does a sprite
// gain much from more pixels than it was designed with.
glm::ivec2 PixelsFor(const Mesh::Picture& picture) {
  const Vec2 metres = picture.size, designed = picture.sprite->Size();
  const float longest = std::max({metres.x, metres.y, 1e-3f});
  const float most = glm::clamp(1.25f * std::max(designed.x, designed.y), 160.0f, 1024.0f);
  const float pixels = glm::clamp(340 * std::sqrt(longest), 64.0f, most);
  return glm::max(glm::ivec2(glm::ceil(metres / longest * pixels / float{grain})), 1) * grain;
}

}  // namespace

PictureAtlas::Placement PictureAtlas::Place(const std::vector<Mesh::Picture>& pictures) {
  if (pictures.empty()) return {};
  for (const bool fresh : {pages.empty(), true}) {
    if (fresh) {
      pages.push_back(std::make_unique<AtlasPage>(glm::ivec2(pageSize), halvings));
      cells.clear();
    }
    if (const std::optional<Placement> placement = TryPlace(pictures)) return *placement;
  }
  log::Error("A model has more label pictures than one texture holds. Split it, or name shared sprites by path.");
  return {pages.back()->Texture(), std::vector<Rect>(pictures.size())};
}

std::optional<PictureAtlas::Placement> PictureAtlas::TryPlace(const std::vector<Mesh::Picture>& pictures) {
  // Painting is the dear part, so it waits until all have their room.
  if (!std::ranges::all_of(pictures, [this](const auto& picture) { return TryReserve(picture); })) return std::nullopt;

  Placement placement{pages.back()->Texture()};
  for (const Mesh::Picture& picture : pictures) {
    const glm::ivec2 pixels = PixelsFor(picture);
    Cell& cell = *TryReserve(picture);
    if (!std::exchange(cell.isPainted, true)) {
      pages.back()->Upload(picture.sprite->Render(pixels).Padded(grain), cell.corner);
    }
    // A raster has its bottom row first, and a label's coordinates start at its top.
    const Vec2 corner = cell.corner + grain;
    placement.places.push_back(
        {(corner + Vec2(0, pixels.y)) / float{pageSize}, (corner + Vec2(pixels.x, 0)) / float{pageSize}});
  }
  return placement;
}

PictureAtlas::Cell* PictureAtlas::TryReserve(const Mesh::Picture& picture) {
  const glm::ivec2 pixels = PixelsFor(picture);
  const std::pair key(picture.sprite->Id(), pixels.x);
  if (const auto found = cells.find(key); found != cells.end()) return &found->second;
  const std::optional<glm::ivec2> corner = pages.back()->Reserve(pixels + 2 * grain);
  return corner ? &(cells[key] = {*corner}) : nullptr;
}

}  // namespace engine::draw
