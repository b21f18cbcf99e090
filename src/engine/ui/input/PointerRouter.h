#pragma once

#include <span>

#include "engine/scene/Component.h"

// Turns the fingers and the wheel into calls of the handlers in PointerHandlers.h.
namespace engine::pointers {

// A finger that landed in this frame, as the hit test that delivers its events saw it.
struct Press {
  int id = 0;
  Vec2 position;  // Pixels from the bottom left.
  // The object that heard it, if any.
  Handle<SceneObject> pressed;
  // It landed on a screen element, which took it: nothing in the world acts on it, even if that screen closes in this
  // very frame. A finger that lands in the world stays the world's wherever it slides.
  bool onScreen = false;
};

// For the frame loop: delivers this frame's input.
void Route();

// This frame's presses, in the order in which they landed. Whatever acts on the pointer outside the screens reads
// these, and not the raw input.
std::span<const Press> Presses();

// How many pixels a finger moves before its press becomes a drag.
float DragThreshold();

}  // namespace engine::pointers
