/*
 * Opens and closes the one OpenAL device and context that voices play through. Both ways of
 * opening meet in StartMixing, which replaces an earlier device only once the new one has a
 * context, so a failed open leaves the old one in use.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int loopbackRate = 48000;

bool StartMixing(ALCdevice* device, const ALCint* settings) {
  ALCcontext* context = device ? alcCreateContext(device, settings) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    log::Warning("There is no sound device, so the game is silent.");
    return false;
  }
  // Close works on the current context, so it must run before the new one becomes current.
  Close();
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // Sources fade themselves; none of the library's curves is both natural and ends at zero.
  return true;
}

}  // namespace

bool Open() { return StartMixing(alcOpenDevice(nullptr), nullptr); }

bool OpenLoopback() {
  const ALCint settings[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate, 0};
  return StartMixing(alcLoopbackOpenDeviceSOFT(nullptr), settings);
}

std::vector<Vec2> RenderLoopback(float seconds) {
  const int count = RoundToInt(seconds * loopbackRate);
  // One Vec2 holds one frame of the stereo float format that OpenLoopback asks for; half a second
  // gives 24000 frames.
  std::vector<Vec2> frames(count);
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), frames.data(), count);
  return frames;
}

void Close() {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  // Voices free their sources and buffers through the current context, so this comes before it is
  // unset.
  Voice::ReleaseAll();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

}  // namespace engine::audio
