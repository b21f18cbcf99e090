#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMaterial.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite, multiplied by the colour, or without one a rounded rectangle of that colour.
//
//   Image: {emoji: 💰}
//   Image: {icon: close, color: $ink}                     a Material icon by name
//   Image: {sprite: Image/Item/apple}                     a resource path, or a sprite written in place (Sprite.h)
//   Image: {color: $cream, radius: 32, shadow: 32}        a card
//   Image: {color: $teal, radius: [32, 32, 0, 0]}         its title bar: clockwise from the top left
//   Image: {color: $green, radius: 24, lip: 8, shade: 0.1}   a chunky button
//   Image: {color: $amber, radius: 99, fill: right, fillAmount: 0.4}   a bar; a radius is at most half the size
//   Image: {color: white, radius: 99, border: 8, hollow: true, fill: clockwise}   a ring that runs out
//
// A sprite keeps its proportions and is centred, unless it is sliced or `keepAspect` is off.
class Image final : public Graphic {
 public:
  // The way in which the visible part grows with the fill amount. The round ones start at the top.
  enum class Fill { None, Right, Left, Up, Down, Clockwise, Counterclockwise };

  // The look without a sprite. These are fields of the image itself.
  struct Shape {
    Vec4 radius;
    float shade = 0;                // How much darker the bottom is than the top.
    std::optional<Color> gradient;  // Or the bottom's own colour.
    float lip = 0;                  // The height of a darker edge below the face, within the rectangle.
    std::optional<Color> lipColor;
    float border = 0;                  // Within the rectangle.
    std::optional<Color> borderColor;  // Without one: a darker colour, or the colour itself when hollow.
    bool hollow = false;               // Only the border.
    std::optional<Shadow> shadow;
  };

  Image() : Graphic(Color(), true) {}

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  const Asset<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> newSprite);
  // Gives the rectangle the sprite's size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  const std::shared_ptr<ImageMaterial>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<ImageMaterial> newMaterial) { material = std::move(newMaterial); }

  // The sprite's size, or nothing.
  float PreferredWidth() const override { return sprite ? sprite->Size().x : 0; }
  float PreferredHeight(float /*width*/) const override { return sprite ? sprite->Size().y : 0; }

  void Paint(const Painter& painter) const override;

  Shape shape;
  Fill fill = Fill::None;
  bool keepAspect = true;

 private:
  Rect PaintedRect() const;
  void PaintBody(const Painter& painter, const Rect& rect) const;
  void PaintSprite(const Painter& painter, const Rect& rect) const;
  void PaintShape(const Painter& painter, const Rect& rect) const;
  void PaintHole(const Painter& painter, Vec2 origin) const;

  Asset<Sprite> sprite;
  std::string emoji, icon;  // Short forms, which become the sprite.
  float fillAmount = 1;
  std::shared_ptr<ImageMaterial> material;
};

}  // namespace engine
