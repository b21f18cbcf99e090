#pragma once

// Turns the fingers and the wheel into calls of the handlers in PointerHandlers.h.
namespace engine::pointers {

// For the frame loop: delivers this frame's input.
void Route();

// How many pixels a finger moves before its press becomes a drag.
float DragThreshold();

}  // namespace engine::pointers
