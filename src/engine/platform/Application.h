#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

struct ApplicationSettings {
  WindowSettings window;
  std::filesystem::path dataFolder;
  std::string firstScene;
};

// Runs the frames in a window, by the real clock, until the window is closed, the game quits or the process is told
// to end. Throws an Error that a player can act on when it cannot start.
void RunApplication(const ApplicationSettings& settings);

// Keeps the allocator from handing the rasteriser's buffers back to the system in every frame, which triples the cost
// of drawing on software GL.
void TuneAllocator();

// For runs that have no window of their own: the first call opens an offscreen one. All of its room is
// cleared in every frame, so a run that is timed asks for no more than it needs.
Window& OffscreenWindow(glm::ivec2 room = largestOffscreen);
// Draws the world as it stands into that window.
Bitmap TakeScreenshot();

}  // namespace engine
