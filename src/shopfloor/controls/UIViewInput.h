#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

// The area that is dragged to look around. As it covers the whole screen, it passes a plain tap on to the billboard
// under the finger.
class UIViewInput final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  // Each movement of a finger, in canvas units.
  engine::Callback<engine::Vec2> OnControl;

 private:
  void OnPointerDown(const engine::PointerData& /*pointer*/) override { isTap = true; }
  void OnPointerClick(const engine::PointerData& pointer) override;
  void OnDrag(const engine::PointerData& pointer) override;
  // Fine aiming is all within the first few pixels.
  bool UsesDragThreshold() const override { return false; }

  bool isTap = false;
};
