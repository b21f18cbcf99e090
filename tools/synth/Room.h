#pragma once

#include "Signal.h"

namespace synth {

// The echoes alone of a soft-walled room, which outlast `dry` by `seconds`. Each ear, 0 or 1, hears its own.
Signal RoomEchoes(const Signal& dry, float seconds, int ear);

}  // namespace synth
