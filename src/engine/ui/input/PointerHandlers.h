#pragma once

#include "engine/core/Math.h"

// What a component derives from to hear fingers. A touch goes to the nearest object, at or above the one that was hit,
// with an enabled handler of the kind. The order is down, drag begin, drag, up, click, drag end, exit. A handler that
// is disabled or hidden in the middle hears no more of that touch, so it lets go in its own OnDisable.
namespace engine {

// Positions are pixels from the bottom left.
struct PointerData {
  int id = 0;  // Tells the fingers apart.
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the last drag event.
  bool dragging = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerData& /*pointer*/) {}
  // The finger lifted, wherever it is, or another object took its drag.
  virtual void OnPointerUp(const PointerData& /*pointer*/) {}
  // It lifted over the object that it pressed, and no other object took its drag.
  virtual void OnPointerClick(const PointerData& /*pointer*/) {}
  // It slid off, or is gone.
  virtual void OnPointerExit(const PointerData& /*pointer*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // A finger landed that may turn into a drag.
  virtual void OnPrepareDrag(const PointerData& /*pointer*/) {}
  virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
  // At most once in a frame for each finger.
  virtual void OnDrag(const PointerData& /*pointer*/) {}
  virtual void OnEndDrag(const PointerData& /*pointer*/) {}

  // False when the first pixel of movement is a drag already.
  virtual bool UsesDragThreshold() const { return true; }

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  // Notches of the mouse wheel; positive is away from the player.
  virtual void OnScroll(float notches) = 0;

 protected:
  ~ScrollHandler() = default;
};

// Beside a graphic: decides point by point whether it catches a touch. What it lets through reaches what lies below.
class TouchFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

 protected:
  ~TouchFilter() = default;
};

}  // namespace engine
