#include "engine/platform/FailureBox.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine::platform {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Asked of the environment rather than of SDL, which would try every driver it knows, each with its own complaint.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string_view wanted = driver ? driver : "";
  if (wanted == "offscreen" || wanted == "dummy") return false;
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

}  // namespace

void ShowFailureBox(const std::string& title, const std::string& text) {
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine::platform
