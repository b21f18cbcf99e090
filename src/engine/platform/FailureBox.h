#pragma once

#include <string>

namespace engine::platform {

// Tells the player in a box of its own why the program cannot go on: a game started from a desktop entry has no
// terminal, and standard error reaches nobody. Returns when the player closes the box, and at once when there is no
// display to show it on, as in a headless run.
void ShowFailureBox(const std::string& title, const std::string& text);

}  // namespace engine::platform
