#pragma once

#include <filesystem>

#include "engine/text/JsonValue.h"

// What the player would have heard, rendered frame by frame through a device of its own and kept as a wave file, with
// a note of every clip that began to sound. The run is the same with and without it.
namespace playtest::listening {

// Before anything plays.
void Start(const std::filesystem::path& wave);
// After each frame of that length.
void Capture(float seconds);
// Writes the file once, and answers the mix's peak, the samples at full scale, and for each clip how often it began and
// how much louder the mix became when it did.
engine::JsonObject Report();

}  // namespace playtest::listening
