/*
 * Lists an image's fields and settles them once they are read, so that the rest of the class deals
 * with one sprite and a fill amount from 0 to 1.
 */
#include "engine/ui/Image.h"

#include "engine/scene/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("emoji", emoji);
  fields("icon", icon);
  fields("keepAspect", keepAspect);
  fields("fill", fill);
  fields("fillAmount", fillAmount);
  fields("material", material);
  fields("radius", shape.radius);
  fields("shade", shape.shade);
  fields("gradient", shape.gradient);
  fields("lip", shape.lip);
  fields("lipColor", shape.lipColor);
  fields("border", shape.border);
  fields("borderColor", shape.borderColor);
  fields("hollow", shape.hollow);
  fields("shadow", shape.shadow);
}

void Image::OnFieldsChanged() {
  // Emptying the short form keeps a later call from putting the old picture back over a sprite set
  // since. If both are given, the icon wins.
  if (!emoji.empty()) sprite = Sprite::Emoji(std::exchange(emoji, {}));
  if (!icon.empty()) sprite = Sprite::Icon(std::exchange(icon, {}));
  SetFillAmount(fillAmount);
}

void Image::SetSprite(Asset<Sprite> newSprite) { sprite = std::move(newSprite); }

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

}  // namespace engine
