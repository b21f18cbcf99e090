/*
 * Builds sprites from data, emoji, icons and bitmaps, all of which end as a list of layers.
 * Nothing is drawn until Render, which lays the layers onto one raster in order. Emoji and icons
 * are kept by name, so asking again gives the same sprite and id.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/sprite/Pictures.h"
#include "engine/ui/sprite/SpriteLayer.h"

namespace engine {
namespace {

constexpr Vec2 defaultSize{128};

using SpritesByName = std::map<std::string, Asset<Sprite>, std::less<>>;

uint32_t lastId = 0;

}  // namespace

ENGINE_ASSET(Sprite);

// Only this constructor takes a new number; moving a sprite, as OfPicture does, keeps its id.
Sprite::Sprite(Vec2 size) : size(size), id(++lastId) {}

Sprite Sprite::FromData(const DataNode& node) {
  Sprite sprite(ReadOr(node, "size", defaultSize));
  if (sprite.size.x <= 0 || sprite.size.y <= 0) node.Fail("a sprite's size must be above 0");
  const auto add = [&](const DataNode& layer) {
    sprite.layers.push_back(std::make_shared<SpriteLayer>(layer, sprite.size));
  };
  if (const DataNode* layers = node.Find("layers")) {
    // Checked only here, since in the short form the other keys belong to the layer.
    node.AllowOnly({"size", "slice", "layers"});
    sprite.slice = ReadOr(node, "slice", Vec4());
    std::ranges::for_each(layers->Items(), add);
  } else {
    add(node);
  }
  return sprite;
}

Asset<Sprite> Sprite::OfPicture(Vec2 size, PictureSource source) {
  Sprite sprite(size);
  sprite.layers.push_back(std::make_shared<SpriteLayer>(std::move(source), size));
  return std::make_shared<Sprite>(std::move(sprite));
}

Asset<Sprite> Sprite::Emoji(std::string_view emoji) {
  static SpritesByName made;
  Asset<Sprite>& sprite = made[std::string(emoji)];
  // If making the picture throws, the entry stays empty and the next call tries again.
  return sprite ? sprite : sprite = OfPicture(defaultSize, pictures::Emoji(emoji));
}

Asset<Sprite> Sprite::Icon(std::string_view name) {
  static SpritesByName made;
  Asset<Sprite>& sprite = made[std::string(name)];
  return sprite ? sprite : sprite = OfPicture(defaultSize, pictures::Icon(name));
}

Asset<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
  // Not below 1, because Render divides by the size.
  const Vec2 size = glm::max(Vec2(bitmap.width, bitmap.height), 1.0f);
  return OfPicture(size, [bitmap = std::move(bitmap)](glm::ivec2 pixels) { return Raster(bitmap).Resized(pixels); });
}

bool Sprite::RegisterLayer(std::string_view key, PictureReader reader) { return pictures::Register(key, reader); }

Raster Sprite::Render(glm::ivec2 pixels) const {
  Raster raster(pixels);
  // Pixels to a unit, each way by itself: 128 x 128 drawn at 256 x 128 gives (2, 1).
  for (const auto& layer : layers) layer->Draw(raster, Vec2(pixels) / size);
  return raster;
}

}  // namespace engine
