#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/render/Raster.h"

namespace engine {

class SpriteLayer;

// A picture made of layers, which is drawn when it is first needed and at whatever size is needed. Points are in the
// sprite's units from its centre, y up; angles are degrees, clockwise from the top.
//
//   size: [128, 128]       That is the default.
//   slice: 32              Keeps borders of this width (or [left, top, right, bottom]) when an image stretches it.
//   layers:                From the back to the front. A sprite of one layer may be written as just that layer.
//     - {circle: 56}                                      The radius, or [x, y] for an ellipse.
//     - {rect: [100, 60], radius: 12}
//     - {ring: 50, width: 8}                              With `from` and `to`, an arc with round ends.
//     - {wedge: 60, from: 0, to: 45, inner: 20}
//     - {star: 56, points: 5, inner: 28, radius: 4}       `radius` rounds the tips, growing the shape by as much.
//     - {polygon: [[0, 40], [40, -30], [-40, -30]]}       Takes `radius` too, and `smooth: true` for a curve.
//     - {line: [[-40, 0], [0, -30], [40, 30]], width: 8}  Takes `smooth` too.
//     - {emoji: 🍎, size: 96}                             These four fit into `size`, by default the whole sprite.
//     - {icon: shopping_cart}
//     - {sprite: Image/Coin}
//     - {text: MILK, size: [100, 40], fontSize: 32}       Wraps and shrinks.
//
// Every layer takes:
//   at, turn, scale        A negative scale mirrors.
//   color, alpha           White unless given; it multiplies a picture.
//   gradient               The colour at the bottom, or {to: colour, angle: 90}, or {to: colour, radial: true}.
//   stroke, strokeColor    An outline around it.
//   shadow                 See Shadow.h. Leave room for it.
//   blur                   Softens the layer itself, for a glow or a highlight.
//   blend                  `inside` paints only on what is there already; `erase` cuts it away.
class Sprite {
 public:
  static constexpr std::string_view extension = ".sprite.yaml";

  static Sprite FromData(const DataNode& node);
  // These two throw for one that the fonts lack. An icon is white.
  static Asset<Sprite> Emoji(std::string_view emoji);
  static Asset<Sprite> Icon(std::string_view name);
  // A unit to each pixel.
  static Asset<Sprite> FromBitmap(Bitmap bitmap);

  // Adds a kind of layer, `{key: value, size: ...}`. The reader checks the value, and answers what will draw it to
  // fill so many pixels.
  using PictureSource = std::function<Raster(glm::ivec2 pixels)>;
  using PictureReader = PictureSource (*)(const DataNode& value);
  static bool RegisterLayer(std::string_view key, PictureReader reader);

  Vec2 Size() const { return size; }
  // Left, top, right, bottom.
  Vec4 Slice() const { return slice; }
  bool IsSliced() const { return slice != Vec4(); }
  // No two sprites have the same, so it can name one in a cache.
  uint32_t Id() const { return id; }

  // Each call draws it anew, stretched over so many pixels.
  Raster Render(glm::ivec2 pixels) const;
  Bitmap ToBitmap(int width, int height) const { return Render({width, height}).ToBitmap(); }

 private:
  explicit Sprite(Vec2 size);
  static Asset<Sprite> OfPicture(Vec2 size, PictureSource source);

  Vec2 size;
  Vec4 slice;
  uint32_t id;
  std::vector<std::shared_ptr<const SpriteLayer>> layers;
};

}  // namespace engine
