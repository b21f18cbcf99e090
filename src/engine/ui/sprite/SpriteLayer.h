#pragma once

#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/sprite/Figures.h"

namespace engine {

// One layer of a sprite: a figure or a picture, with its place and its paint. Sprite.h has the format.
class SpriteLayer {
 public:
  SpriteLayer(const DataNode& node, Vec2 spriteSize);
  SpriteLayer(Sprite::PictureSource picture, Vec2 size);

  void Draw(Raster& target, Vec2 pixelsPerUnit) const;

 private:
  enum class Blend { Over, Inside, Erase };

  struct Gradient {
    static Gradient FromData(const DataNode& node);

    Color to;
    Vec2 direction{0, -1};
    bool radial = false;
  };

  // From a pixel of the target to the layer's own space.
  struct Mapping {
    Vec2 operator()(int x, int y) const { return origin + steps * Vec2(x, y); }

    Vec2 origin;
    glm::mat2 steps;
    float pixelsPerUnit;
  };

  Mapping MapOnto(const Raster& target, Vec2 pixelsPerUnit) const;
  void DrawBody(Raster& target, const Mapping& mapping, Blend mode) const;
  void DrawFigure(Raster& target, const Mapping& mapping, Blend mode) const;
  void DrawPicture(Raster& target, const Mapping& mapping, Blend mode) const;
  // `body` is what the layer has at this point, and `outlined` how much of it the body and its stroke cover.
  Vec4 Shade(Vec2 point, Vec4 body, float outlined) const;
  static void Mix(Vec4& below, Vec4 above, Blend mode);

  std::function<float(Vec2)> distance;
  Sprite::PictureSource picture;
  Rect bounds;

  Vec2 at;
  float turn = 0;
  Vec2 scale{1};
  Color color;
  float alpha = 1;
  std::optional<Gradient> gradient;
  float stroke = 0;
  Color strokeColor;
  std::optional<Shadow> shadow;
  float blur = 0;
  Blend blend = Blend::Over;
};

}  // namespace engine
