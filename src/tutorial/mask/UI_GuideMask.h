#pragma once

#include "engine/ui/ImageMaterial.h"
#include "engine/ui/input/PointerHandlers.h"
#include "tutorial/mask/GuideType.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Image;
}

// The overlay through which the tutorial points. It answers OnGuideUI and OnGuideClickObjInWorldSpace, and whoever
// raised one hides the screen again. With a hole it darkens all else, lets touches through only on the target and holds
// the player still. Hole and hand stay on a target that moves, and wait out of sight while it is hidden, or, for a
// world object, while a screen lies over it.
class UI_GuideMask final : public BaseUI, public engine::TouchFilter {
 public:
  void Describe(engine::Fields& fields) override;

  void UiInfoInit() override { DeclareKeptAbove(E_UiId::GuideMask); }
  bool LeavesThePlayerFree() const override { return true; }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;
  void AddMessageListener() override;

  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const override;
  static bool IsRectTransformActive(engine::Handle<engine::RectTransform> rect);

 private:
  void OnLateUpdate() override { FollowElement(); }

  void OnEventTrigger(engine::RectTransform& target, E_GuideType useType);
  void OnHandGuideOnWorldSpaceObj(engine::SceneObject& target);
  void ResetGuide();

  bool HasHole() const {
    return targetRect && HasAny(currentGuideType, E_GuideType::CircleMask | E_GuideType::RectMask);
  }
  void FollowElement();
  void CutHole() const;
  void HoldPlayer(bool hold);
  engine::Routine FollowWorldObject(engine::Handle<engine::SceneObject> target);

  engine::Handle<engine::SceneObject> guideClickHandStatic;   // Over a hole.
  engine::Handle<engine::SceneObject> guideClickHandDynamic;  // Its half-size copy, for everything else.
  std::shared_ptr<engine::ImageMaterial> rectMat, circleMat;
  engine::Handle<engine::Image> mask;

  engine::Handle<engine::RectTransform> targetRect;
  E_GuideType currentGuideType = E_GuideType::Hand;
  engine::RoutineHandle worldFollow;
  bool holdsPlayer = false;
};
