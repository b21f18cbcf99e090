#pragma once

#include "engine/scene/Component.h"

// A person taps only what they have seen. A tap that lands on a control that is still coming in was meant for what lay
// there before, or for a control that has not yet reached the place where the player sees it.
namespace engine::pointers {

// About as long as a person takes to see a control that has come to rest. In true time: the frames of a phone that is
// starting up may each last longer than this, and the game's own time may run at any pace.
inline constexpr double seeingSeconds = 0.25;

// Whether a touch reaches the control's handlers: it, and all that it lies in, had been shown for seeingSeconds before
// the touch landed, without sliding, growing or fading in, or playing a clip that ends.
//
// This one is for a touch that lands in the next frame, asked between frames as the scripted player and the tests ask.
bool HasBeenSeen(const SceneObject& control);
// For a touch that the input of this frame brings: it landed after the frame before began.
bool HasBeenSeenByThisFramesTouch(const SceneObject& control);

}  // namespace engine::pointers
