#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class ImageMaterial;
}  // namespace engine

enum class TranslateType {
  Direct,  // The hole jumps to its target.
  Slow,    // It glides there.
};

// Puts the hole of the image on its object over a screen element. Lengths are canvas units from the canvas's centre.
// Without a target the hole stays where it is and opens wider than any screen.
class GuideBase : public engine::Component {
 public:
  using Target = engine::Handle<engine::RectTransform>;

  void Guide(const engine::Canvas& canvas, Target target, TranslateType translateType = TranslateType::Direct,
             float time = 1);
  // The hole also closes in from `scale` times its size, over `time`.
  void Guide(const engine::Canvas& canvas, Target target, float scale, float time, TranslateType translateType,
             float moveTime);

  engine::Vec3 Center() const;

 protected:
  // Makes the hole enclose a rectangle of that half width and half height.
  virtual void Enclose(engine::ImageMaterial& hole, engine::Vec2 halfSize) const = 0;

 private:
  void SetCenter(engine::Vec3 center);

  std::shared_ptr<engine::ImageMaterial> material;
  engine::Vec2 targetHalfSize;
};
