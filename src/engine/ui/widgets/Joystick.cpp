/*
 * Turns the drag of one finger into a direction. The first finger to press owns the stick until
 * Release, and others are ignored; the base's place is saved on the press and restored on release.
 */
#include "engine/ui/widgets/Joystick.h"

namespace engine {

ENGINE_COMPONENT(Joystick);

void Joystick::Describe(Fields& fields) {
  fields("base", base);
  fields("knob", knob);
  fields("reach", reach);
  fields("deadZone", deadZone);
}

void Joystick::OnPointerDown(const PointerData& pointer) {
  if (finger) return;
  home = base->AnchoredPosition();
  finger = pointer.id;
  const Vec3 thumb(pointer.position, 0);
  if (!base->ContainsWorldPoint(thumb)) {
    base->Object().SetPosition(base->Object().Position() + thumb - base->WorldCenter());
  }
  OnDrag(pointer);
}

void Joystick::OnPointerUp(const PointerData& pointer) {
  if (finger == pointer.id) Release();
}

void Joystick::OnDrag(const PointerData& pointer) {
  if (finger != pointer.id) return;
  Vec2 tilt = (Vec2(base->Object().ToLocal(Vec3(pointer.position, 0))) - base->LocalRect().Center()) / reach;
  // Only a tilt longer than 1 is shortened: a thumb 220 away with a reach of 110 gives 1. The dead
  // zone affects the direction alone, and the knob still follows.
  tilt /= std::max(1.0f, glm::length(tilt));
  knob->SetAnchoredPosition(tilt * reach);
  direction = glm::length(tilt) > deadZone ? tilt : Vec2();
}

void Joystick::Release() {
  // Without a finger `home` may never have been set, so the base must not be moved.
  if (!std::exchange(finger, std::nullopt)) return;
  direction = {};
  if (base) base->SetAnchoredPosition(home);
  if (knob) knob->SetAnchoredPosition({});
}

}  // namespace engine
