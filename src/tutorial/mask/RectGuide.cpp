/*
 * Sizes the rectangular hole by the target's half width and half height, each on its own.
 */
#include "tutorial/mask/RectGuide.h"

#include "engine/ui/ImageMaterial.h"

ENGINE_COMPONENT(RectGuide);

void RectGuide::Enclose(engine::ImageMaterial& hole, engine::Vec2 halfSize) const {
  hole.SetFloat("_SliderX", halfSize.x);
  hole.SetFloat("_SliderY", halfSize.y);
}
