#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

// For trying out touches: its part of a screen follows the finger, and logs each pointer event.
class Drag final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 private:
  void OnPointerDown(const engine::PointerData& /*pointer*/) override;
  void OnPointerUp(const engine::PointerData& /*pointer*/) override;
  void OnPointerClick(const engine::PointerData& /*pointer*/) override;
  void OnBeginDrag(const engine::PointerData& pointer) override { Follow("OnBeginDrag", pointer); }
  void OnDrag(const engine::PointerData& pointer) override { Follow("OnDrag", pointer); }
  void OnEndDrag(const engine::PointerData& pointer) override { Follow("OnEndDrag", pointer); }

  void Follow(std::string_view event, const engine::PointerData& pointer);
};
