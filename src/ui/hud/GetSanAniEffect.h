#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// Stands in for the HUD's energy during a gain, above every screen: up to ten icons fly to it from whatever gave them,
// and its figure climbs as they land. Gains may overlap.
class GetSanAniEffect : public engine::Component {
 public:
  // It hides `origin` while it plays, and rests under `useRoot`.
  void Initialized(engine::CanvasGroup& origin, engine::SceneObject& useRoot);
  // The gain is booked already. Without a start the icons come from the middle of the screen.
  void OnNeedShowGetSanAni(int deltaCount, engine::Handle<engine::RectTransform> tarGetStart);

 private:
  engine::Routine SendIcons(int count, engine::Vec3 start);
  engine::Routine FlyIcon(int iconsToFollow, engine::Vec3 start);

  engine::Handle<engine::SceneObject> moveLogo;  // The icons' template, where they land.
  engine::Handle<engine::Text> showText;
  engine::Handle<engine::CanvasGroup> originCanvasGroup;
  engine::Handle<engine::SceneObject> defaultParent;
  int nowCount = 0;  // Before the gain.
  int onShowAniCount = 0;
};
