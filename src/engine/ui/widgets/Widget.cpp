/*
 * Tracks whether a finger holds the widget and moves its face down and up to match. A usable press
 * sets two flags, OnUpdate turns them into a dip between 0 and 1, and SetDip applies it to scale
 * and position. Greying is separate and follows the interactable field.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float sinkSeconds = 0.04f;
constexpr float riseSeconds = 0.1f;

}  // namespace

void Widget::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("face", face);
  fields("dipScale", dipScale);
  fields("dipDepth", dipDepth);
}

void Widget::SetInteractable(bool on) {
  interactable = on;
  ShowUsability();
}

bool Widget::IsUsable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Widget::OnPointerDown(const PointerData& /*pointer*/) { held = sinking = IsUsable(); }

void Widget::OnDisable() {
  held = sinking = false;
  SetDip(0);
}

// Once it has begun to sink it goes all the way, so that the quickest tap shows.
void Widget::OnUpdate() {
  if (sinking || held) {
    SetDip(Clamp01(dip + time::RealDelta() / sinkSeconds));
    sinking = dip < 1;
  } else if (dip > 0) {
    SetDip(Clamp01(dip - time::RealDelta() / riseSeconds));
  }
}

void Widget::ShowUsability() {
  // An unchanged state returns before the walk through the children.
  if (std::exchange(greyed, !interactable) == !interactable) return;
  for (const auto& graphic : Object().GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
    graphic->SetGreyed(greyed);
  }
}

void Widget::SetDip(float amount) {
  if (amount == dip) return;
  SceneObject& moving = face ? *face : Object();
  // Taken anew whenever the face leaves rest, so a scale set while it was up survives the dip.
  if (dip == 0) restScale = moving.LocalScale();
  if (dipScale != 1) moving.SetLocalScale(restScale * Lerp(1.0f, dipScale, amount));
  // Moves by the difference: a dip from 0.25 to 0.5 at depth 6 lowers the face by 1.5.
  if (dipDepth != 0) moving.SetLocalPosition(moving.LocalPosition() - axis::up * (amount - dip) * dipDepth);
  dip = amount;
}

}  // namespace engine
