/*
 * Plays a fade from 0 to 1 and a 50-unit drop whenever the object is enabled, and stops both
 * tweens when it is disabled.
 */
#include "ui/framework/MenuShow.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

ENGINE_COMPONENT(MenuShow);

void MenuShow::OnCreate() {
  Object().GetOrAddComponent<CanvasGroup>();
  restingPlace = Object().GetRect()->AnchoredPosition();
}

void MenuShow::OnEnable() {
  CanvasGroup& canvasGroup = *GetComponent<CanvasGroup>();
  canvasGroup.alpha = 0;
  tween::FadeTo(canvasGroup, 1, 0.8f).Eased(Ease::OutQuart);
  RectTransform& body = *Object().GetRect();
  // Offset from the stored place and not the current one, so an entrance cut short cannot shift
  // the panel.
  body.SetAnchoredPosition(restingPlace + Vec2(0, 50));
  tween::MoveAnchoredTo(body, restingPlace, 1).Eased(Ease::OutQuart);
}

void MenuShow::OnDisable() {
  tween::Kill(Object());
  tween::Kill(*GetComponent<CanvasGroup>());
}
