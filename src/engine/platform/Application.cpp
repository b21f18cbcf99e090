#include "engine/platform/Application.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Frame.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The game stands still while the window is minimised, as it does on a phone.
void WaitOutBackground(Window& window) {
  SetInBackground(true);
  while (window.IsInBackground() && !platform::IsQuitting()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window.PollEvents();
  }
  SetInBackground(false);
}

}  // namespace

void RunApplication(const ApplicationSettings& settings) {
  TuneAllocator();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { platform::Quit(); });
  // Nothing is made in the data folder until the window stands, so that a refused start leaves it as it was found.
  store::Claim(settings.dataFolder);
  Window window(settings.window);
  StartUp(settings.dataFolder);
  window.Show();
  audio::Open();

  scenes::Load(settings.firstScene);
  RunFrame(0);
  if (scenes::ActiveName().empty()) throw Error("The game's files are missing or damaged.");

  for (Clock::time_point lastStart = Clock::now(); !platform::IsQuitting();) {
    window.PollEvents();
    if (window.IsInBackground()) WaitOutBackground(window);

    const Clock::time_point start = Clock::now();
    RunFrame(Seconds(start - std::exchange(lastStart, start)).count());
    DrawFrame();
    window.Present();
    // A little short, so that waiting for the display does not miss every other refresh.
    std::this_thread::sleep_for(Seconds(platform::TargetFrameSeconds() * 0.98f) - (Clock::now() - start));
  }
  ShutDown();
}

void TuneAllocator() {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

Window& OffscreenWindow(glm::ivec2 room) {
  static Window window = [room] {
    TuneAllocator();
    return Window({.size = platform::ScreenSize(), .offscreen = true, .offscreenRoom = room});
  }();
  return window;
}

Bitmap TakeScreenshot() {
  const Window& window = OffscreenWindow();
  DrawFrame();
  return window.ReadPixels();
}

}  // namespace engine
