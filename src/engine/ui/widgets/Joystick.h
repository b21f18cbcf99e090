#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

// A thumb stick, on the area that catches the thumb. A touch beside its base brings the base there until the thumb
// lifts. It reads zero when it is not held, and so once it is hidden.
//
//   Joystick: {base: Base, knob: Knob, reach: 110, deadZone: 0.1}    the knob is a child of the base
class Joystick final : public Component, public PressHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  // Right and up are positive; the length is at most 1.
  Vec2 Direction() const { return direction; }
  // The pixel at which a thumb would tilt it so.
  Vec2 PointOf(Vec2 tilt) const { return base->Object().ToWorld(Vec3(base->LocalRect().Center() + tilt * reach, 0)); }

 private:
  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  bool UsesDragThreshold() const override { return false; }

  void Release();

  Handle<RectTransform> base;
  Handle<RectTransform> knob;
  float reach = 110;      // How far the knob travels.
  float deadZone = 0.1f;  // As a part of the reach.

  std::optional<int> finger;
  Vec2 home;  // The base's anchored position at rest.
  Vec2 direction;
};

}  // namespace engine
