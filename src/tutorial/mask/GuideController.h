#pragma once

#include "engine/ui/ImageMaterial.h"
#include "engine/ui/input/PointerHandlers.h"
#include "tutorial/mask/GuideBase.h"

enum class GuideType { Rect, Circle };

// A dark overlay with a hole, for a screen that guides by itself: no hand, no events, and the player is left alone. Its
// object has an Image, a RectGuide and a CircleGuide.
class GuideController final : public engine::Component, public engine::TouchFilter {
 public:
  void Describe(engine::Fields& fields) override;

  // The first only chooses the target and the shape; the others also move the hole, as GuideBase does.
  void Guide(GuideBase::Target newTarget, GuideType type);
  void Guide(const engine::Canvas& canvas, GuideBase::Target newTarget, GuideType type, TranslateType translateType,
             float time);
  void Guide(const engine::Canvas& canvas, GuideBase::Target newTarget, GuideType type, float scale, float time,
             TranslateType translateType, float moveTime);

  engine::Vec3 Center() const { return Shape().Center(); }
  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const override;

 private:
  void OnCreate() override;
  GuideBase& Shape() const;

  std::shared_ptr<engine::ImageMaterial> rectMat, circleMat;
  GuideBase::Target target;
  GuideType guideType = GuideType::Rect;
};
