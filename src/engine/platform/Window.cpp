/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on the input and
 * the platform. The constructor starts the video driver, sets the context's attributes and only
 * then opens the window, first with multisampling where that may pay and otherwise without.
 * PollEvents empties SDL's queue through Handle, and window events lead to FollowSize, which
 * updates the screen size and density that later pointer positions are worked out from. An
 * offscreen window shares this path but is never shown, measured or swapped.
 */
#include "engine/platform/Window.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

using Phase = input::PointerEvent::Phase;

// Finger ids are masked to 0 or more, so the mouse can never be taken for a finger.
constexpr int mousePointer = -1;
constexpr int samplesOnCard = 4;
constexpr glm::ivec2 smallestWindow{320, 240};

input::Key KeyAt(SDL_Scancode place) {
  using enum input::Key;
  switch (place) {
    case SDL_SCANCODE_W: return W;
    case SDL_SCANCODE_A: return A;
    case SDL_SCANCODE_S: return S;
    case SDL_SCANCODE_D: return D;
    case SDL_SCANCODE_LEFT: return Left;
    case SDL_SCANCODE_RIGHT: return Right;
    case SDL_SCANCODE_UP: return Up;
    case SDL_SCANCODE_DOWN: return Down;
    case SDL_SCANCODE_ESCAPE:
    // The back button of a phone acts as Escape.
    case SDL_SCANCODE_AC_BACK: return Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Enter;
    case SDL_SCANCODE_BACKSPACE: return Backspace;
    case SDL_SCANCODE_DELETE: return Delete;
    default: return Other;
  }
}

// SDL counts the mouse in window units from the top left. With a density of 2 and a screen 1440
// pixels high, (100, 50) becomes (200, 1340).
Vec2 MousePixel(int x, int y) {
  const Vec2 fromTop = Vec2(x, y) * platform::ScreenDensity();
  return {fromTop.x, static_cast<float>(platform::ScreenSize().y) - fromTop.y};
}

void PushFinger(const SDL_TouchFingerEvent& finger, Phase phase) {
  // SDL gives a finger as fractions of the window from the top left, so density plays no part:
  // (0.5, 0.25) on 1280 by 720 becomes (640, 540).
  const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(platform::ScreenSize());
  // SDL's id has 64 bits. The mask keeps the low 31, which fit an int without turning negative.
  input::PushPointer({static_cast<int>(finger.fingerId & 0x7FFFFFFF), phase, position});
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

void StartVideo(bool offscreen) {
  constexpr char noDisplay[] =
      "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.";
  // Asked of the environment first: SDL would try each of its drivers, and the libraries behind some of them print a
  // complaint of their own before the game can say in one line what is wrong.
  if (!offscreen && !IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw Error(noDisplay);
  // Only this priority wins over an SDL_VIDEODRIVER in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise a touch would arrive a second time as a mouse event, and one finger would be two
  // pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;

  // With no display SDL falls back to drivers that show nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  // A driver that shows nothing is accepted only when it was asked for, by the hint set above or
  // by SDL_VIDEODRIVER, which SDL_GetHint reads too.
  if (!started || (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    throw Error(noDisplay);
  }
}

}  // namespace

Window::Window(const WindowSettings& settings) : offscreen(settings.offscreen) {
  StartVideo(offscreen);
  // SDL applies these when a window and its context are created, so they must come before Open.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // Multisampling is nearly free on a graphics card and doubles the cost of drawing without one.
  const bool multisampled = !offscreen && Open(settings, samplesOnCard) && !gl::IsSoftware();
  // Also reached when the multisampled window did open but the renderer turned out to be software.
  // Open then closes that window before it makes the plain one.
  if (!multisampled && !Open(settings, 0)) {
    throw Error(fmt::format("The game needs OpenGL ES 3, which this display does not offer ({}).", SDL_GetError()));
  }

  if (offscreen) {
    // The window itself has the size of offscreenRoom, so the screen size can change later without
    // a new window, as long as it fits inside.
    platform::SetScreenSize(settings.size);
    return;
  }
  SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
  // Present then waits for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  FollowSize();
  platform::SetUrlOpener([](const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
  });
}

void Window::Show() {
  if (offscreen) return;
  SDL_ShowWindow(window);
  // Size and density are read again, as they can differ once the window is on a display.
  FollowSize();
}

Window::~Window() {
  // The context and the window must go while SDL is still running.
  Close();
  SDL_Quit();
}

bool Window::Open(const WindowSettings& settings, int samples) {
  Close();
  // The sample count is part of the window's pixel format, which is why trying another one takes a
  // new window.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  const glm::ivec2 size = offscreen ? settings.offscreenRoom : settings.size;
  window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  // False when either the window or the context failed. A window without its context stays until
  // the next Close.
  return context;
}

void Window::Close() {
  // The context goes before the window it draws to. Both pointers are left null, so closing twice
  // does nothing.
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return platform::Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The other mouse buttons have no pointer of their own; they count as the key Other, and
      // their position is dropped.
      if (event.button.button != SDL_BUTTON_LEFT) return input::PushKey(input::Key::Other, event.button.state);
      return input::PushPointer(
          {mousePointer, event.button.state ? Phase::Down : Phase::Up, MousePixel(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      return input::PushPointer({mousePointer, Phase::Move, MousePixel(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return input::PushWheel(
          {MousePixel(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return PushFinger(event.tfinger, Phase::Down);
    case SDL_FINGERMOTION: return PushFinger(event.tfinger, Phase::Move);
    case SDL_FINGERUP: return PushFinger(event.tfinger, Phase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return input::PushKey(KeyAt(event.key.keysym.scancode), event.key.state);
    case SDL_TEXTINPUT: return input::PushText(event.text.text);
    case SDL_WINDOWEVENT:
      // Read anew on each window event, so it clears again when the window is restored.
      inBackground = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
      // Once the focus is gone, the release of a held key or button may never arrive here, and it
      // would stay down.
      if (inBackground || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::ReleaseAll();
      return FollowSize();
    default: return;
  }
}

void Window::FollowSize() {
  if (offscreen) return;
  glm::ivec2 pixels, units;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  SDL_GetWindowSize(window, &units.x, &units.y);
  platform::SetScreenSize(pixels);
  // 2560 pixels over 1280 units give 2. The lower limit keeps a window of no width from dividing
  // by zero.
  platform::SetScreenDensity(static_cast<float>(pixels.x) / static_cast<float>(std::max(units.x, 1)));
}

void Window::Present() {
  // There is nothing to swap, so this waits for the drawing to finish and leaves the picture in
  // place.
  if (offscreen) return glFinish();
  SDL_GL_SwapWindow(window);
}

Bitmap Window::ReadPixels() const {
  Bitmap picture(platform::ScreenSize().x, platform::ScreenSize().y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL hands over the bottom row first and a Bitmap starts with the top one, so rows trade
  // places around the middle. With an odd height the middle row stays.
  for (int y = 0; y < picture.height / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
  }
  // The alpha left by blending means nothing here and would make holes in a saved picture.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine
