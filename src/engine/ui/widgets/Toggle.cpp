/*
 * Switches a state on or off, tells listeners, and eases colours and a knob towards it over the
 * next frames. Clicks and code meet in Change, which sets the state, turns off the group's others,
 * then activates objects and announces. OnUpdate moves the blend separately, so the look trails
 * the state.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {
namespace {

constexpr float blendSeconds = 0.12f;

void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

ENGINE_COMPONENT(Toggle);

void Toggle::Tint::Describe(Fields& fields) {
  fields("graphic", graphic);
  fields("off", off);
  fields("on", on);
}

void Toggle::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("isOn", isOn);
  fields("onValueChanged", bound);
  fields("tints", tints);
  fields("knob", knob);
  fields("shows", shows);
  fields("hides", hides);
}

// The look jumps to the state here, with no blend.
void Toggle::OnEnable() { ShowBlend(isOn); }

Handle<ToggleGroup> Toggle::Group() const { return Object().GetComponentInParent<ToggleGroup>(); }

void Toggle::OnUpdate() {
  Widget::OnUpdate();
  // Clamp01 ends the blend at exactly 0 or 1, so this comparison does settle.
  if (blend == static_cast<float>(isOn)) return;
  ShowBlend(Clamp01(blend + (isOn ? 1.0f : -1.0f) * time::RealDelta() / blendSeconds));
}

void Toggle::OnPointerClick(const PointerData& /*pointer*/) {
  const auto group = Group();
  const bool staysOn = isOn && group && !group->AllowsSwitchOff();
  if (IsUsable() && !staysOn) SetOn(!isOn);
}

void Toggle::Change(bool on, bool announce) {
  // The state is stored before the others are told, so a listener that sets this toggle on again
  // returns here.
  if (std::exchange(isOn, on) == on) return;
  if (const auto group = Group(); group && on) {
    for (const auto& other : group->Members()) {
      // With false the other one skips this branch, so the calls do not recurse back.
      if (other != *this) other->Change(false, announce);
    }
  }
  if (isOn != on) return;  // A listener of another toggle had the last word.
  SetAllActive(hides, !on);
  SetAllActive(shows, on);
  if (!announce) return;
  bound(Object(), on ? "true" : "false");
  onValueChanged(on);
}

void Toggle::ShowBlend(float amount) {
  blend = amount;
  const float eased = glm::smoothstep(0.0f, 1.0f, blend);
  for (const Tint& tint : tints) {
    if (tint.graphic) tint.graphic->SetColor(Lerp(tint.off, tint.on, eased));
  }
  if (knob) knob->SetAnchors({eased, knob->AnchorMin().y}, {eased, knob->AnchorMax().y});
}

}  // namespace engine
