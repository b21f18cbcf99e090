/*
 * Keeps what is known of the device in variables that the setters write and the getters read, and
 * works out a few answers from them or from the system. Only the quit flag is atomic; the others
 * are plain variables without a lock.
 */
#include "engine/platform/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

#include "engine/text/Parse.h"

namespace engine::platform {
namespace {

constexpr int defaultFrameRate = 30;

glm::ivec2 screenSize{1280, 720};
float screenDensity = 1;
int targetFrameRate = -1;
std::filesystem::path dataFolder;
bool onAndroid = false;
Callback<const std::string&> urlOpener;
std::atomic<bool> quitting = false;  // Also set from a signal handler.

}  // namespace

glm::ivec2 ScreenSize() { return screenSize; }
// At least 1 each way, so a size of (0, 720) is kept as (1, 720) and can be divided by.
void SetScreenSize(glm::ivec2 pixels) { screenSize = glm::max(pixels, 1); }
float ScreenDensity() { return screenDensity; }
void SetScreenDensity(float density) { screenDensity = density; }

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
float TargetFrameSeconds() {
  // Zero counts as unset just like -1: both give 1/30 of a second, while 60 gives 1/60.
  return 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : defaultFrameRate);
}

const std::filesystem::path& DataFolder() { return dataFolder; }
void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

bool IsAndroid() { return onAndroid; }
void SetAndroid(bool android) { onAndroid = android; }

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
    // One interface that is running and is not the loopback is enough. This says nothing about
    // whether a server answers.
    reachable |= (one->ifa_flags & IFF_RUNNING) && !(one->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

bool OpenUrl(const std::string& address) {
  const auto startsWith = [&](std::string_view scheme) {
    // substr stops at the end of a shorter address, which then simply does not match.
    return EqualsIgnoringCase(std::string_view(address).substr(0, scheme.size()), scheme);
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  urlOpener(address);
  return true;
}

void SetUrlOpener(Callback<const std::string&> opener) { urlOpener = std::move(opener); }

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

}  // namespace engine::platform
