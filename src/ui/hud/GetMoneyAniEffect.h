#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// Stands in for the HUD's money while it changes, above every screen: the amount flies in or out, and the figure counts
// to its new value. Its template places it exactly over the display that it covers.
class GetMoneyAniEffect : public engine::Component {
 public:
  void Initialized(engine::CanvasGroup& origin, engine::SceneObject& parent);
  // Cuts a running one short.
  void StartAni(float targetValue, float changeValue);

 private:
  void OnUpdate() override { Object().SetAsLastSibling(); }
  engine::Routine Play(float targetValue, float changeValue);
  engine::Routine MoneyChangeAni(float changeValue);
  void HideThisAni();

  engine::Handle<engine::Text> showText, moveText;
  engine::Handle<engine::CanvasGroup> originCanvasGroup;
};
