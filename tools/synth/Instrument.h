#pragma once

#include <span>

#include "Recipe.h"
#include "Signal.h"

namespace synth {

// One note on a stack of tones. It is held for `seconds`, may ring for longer, and starts and ends in silence.
Signal PlayNote(std::span<const Tone> tones, float hz, float seconds);

}  // namespace synth
