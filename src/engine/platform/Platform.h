#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

// What the game may ask of the device. The setters are for whoever stands in for one: the window, a test, the
// scripted player.
namespace engine::platform {

// In pixels.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 pixels);
// Pixels to a window unit: 2 on a high-density display.
float ScreenDensity();
void SetScreenDensity(float density);

// As it was set; -1, the platform's default, means 30.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
float TargetFrameSeconds();

// Where saves and downloads live.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

bool IsAndroid();
void SetAndroid(bool android);

// Whether any network other than the loopback is up.
bool IsNetworkReachable();

// Hands an http or https address to the browser and refuses any other.
bool OpenUrl(const std::string& address);
void SetUrlOpener(Callback<const std::string&> opener);

// The run ends after this frame.
void Quit();
bool IsQuitting();

}  // namespace engine::platform
