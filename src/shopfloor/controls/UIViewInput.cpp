/*
 * Passes finger movement on to OnControl and sends a tap that stayed in place to the billboard it
 * hits in the scene.
 */
#include "shopfloor/controls/UIViewInput.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/PointerRouter.h"

using namespace engine;

ENGINE_COMPONENT(UIViewInput);

void UIViewInput::OnDrag(const PointerData& pointer) {
  // Once the finger has strayed too far, coming back does not make it a tap again. Only a new
  // press does.
  if (glm::distance(pointer.position, pointer.pressPosition) > pointers::DragThreshold()) isTap = false;
  // Pixels become canvas units, so 30 pixels at a scale of 1.5 are 20 units.
  OnControl(pointer.delta / Object().GetComponentInParent<Canvas>()->ScaleFactor());
}

void UIViewInput::OnPointerClick(const PointerData& pointer) {
  constexpr float maxDistance = 100;
  if (!isTap) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(pointer.position);
  const auto hit = physics::Raycast(ray, maxDistance, LayerMask::Of({"AD_Panel"}));
  if (!hit) return;
  if (const auto billboard = hit->collider->GetComponent<PressHandler>()) billboard->OnPointerClick(pointer);
}
