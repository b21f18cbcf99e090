#pragma once

#include <filesystem>

// The life of a run, whoever drives it: the application's loop, the scripted player or a test.
namespace engine {

// Opens the data folder. Throws when it cannot be used.
void StartUp(const std::filesystem::path& dataFolder);

// Advances everything by one frame that took `realSeconds`. It draws nothing.
void RunFrame(float realSeconds);

// Draws the world and the screens into the window.
void DrawFrame();

// Tells the components, and saves at once.
void SetInBackground(bool inBackground);

// Tells the components, saves, and destroys the world.
void ShutDown();

}  // namespace engine
