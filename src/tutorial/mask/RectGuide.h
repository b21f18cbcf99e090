#pragma once

#include "tutorial/mask/GuideBase.h"

// A hole of exactly its target's size.
class RectGuide final : public GuideBase {
 private:
  void Enclose(engine::ImageMaterial& hole, engine::Vec2 halfSize) const override;
};
