/*
 * Sizes the round hole by the target's half diagonal: a half size of 30 by 40 gives 50.
 */
#include "tutorial/mask/CircleGuide.h"

#include "engine/ui/ImageMaterial.h"

ENGINE_COMPONENT(CircleGuide);

void CircleGuide::Enclose(engine::ImageMaterial& hole, engine::Vec2 halfSize) const {
  hole.SetFloat("_Slider", glm::length(halfSize));
}
