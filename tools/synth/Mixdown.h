#pragma once

#include "Recipe.h"
#include "engine/audio/AudioClip.h"

namespace synth {

// Plays every track, adds the room, and brings the whole to its loudness. Throws when there is nothing to hear.
engine::AudioClip MixDown(const Recipe& recipe);

}  // namespace synth
