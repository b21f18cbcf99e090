#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

inline constexpr glm::ivec2 largestOffscreen{2560, 1600};

struct WindowSettings {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool offscreen = false;  // Draws with no display at all.
  // The largest picture that an offscreen window can hold. It draws into the corner that the screen size covers.
  glm::ivec2 offscreenRoom = largestOffscreen;
};

// The window with its OpenGL ES 3 context (colour, depth and stencil), and the source of the player's input. There is
// one in a process, and it lasts as long as anything is drawn.
class Window {
 public:
  // Throws an Error that a player can act on when there is no display or no OpenGL ES 3. The window is hidden until
  // it is shown, so that a start refused for another reason leaves nothing on the screen.
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Show();
  // Passes what happened on to the input and the platform.
  void PollEvents();
  void Present();
  bool IsInBackground() const { return inBackground; }

  // What has been drawn since the last Present.
  Bitmap ReadPixels() const;

 private:
  // In place of any window that is open.
  bool Open(const WindowSettings& settings, int samples);
  void Close();
  void Handle(const SDL_Event& event);
  void FollowSize();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool offscreen;
  bool inBackground = false;
};

}  // namespace engine
