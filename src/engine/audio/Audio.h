#pragma once

#include <vector>

#include "engine/core/Math.h"

// Where sound goes. Until a device is opened it goes nowhere, and sounds still take their time. Open it before
// anything plays.
namespace engine::audio {

// The system's default device. Without one it warns, answers false, and the game runs silently.
bool Open();

// A device that plays only into RenderLoopback. For tests.
bool OpenLoopback();
// The next stretch of what would be heard, with left as x and right as y.
std::vector<Vec2> RenderLoopback(float seconds);

// Ends the mixing thread. Safe when nothing is open.
void Close();

}  // namespace engine::audio
