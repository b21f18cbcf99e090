#pragma once

#include "tutorial/mask/GuideBase.h"

// A round hole, through the corners of its target.
class CircleGuide final : public GuideBase {
 private:
  void Enclose(engine::ImageMaterial& hole, engine::Vec2 halfSize) const override;
};
