#pragma once

#include <string>
#include <vector>

namespace engine {

// What is wrong with the texts that are on show, on the screen or in the world: each that does not fit its rectangle
// or has a character that the fonts lack. It needs no drawing.
std::vector<std::string> FindTextFaults();

}  // namespace engine
