#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {
struct AudioClip;
}

namespace engine::audio {

// One channel of the device's mixer, taken at the first Start and kept. With no device, or no channel left, every
// call does nothing.
class Voice {
 public:
  struct Mix {
    float gain = 1;
    Vec3 offset;  // From the listener, in the listener's own axes. Zero has no direction.
    bool loop = false;
  };

  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { Release(); }

  void Start(const Asset<AudioClip>& clip, float fromSeconds, const Mix& mix);
  void Adjust(const Mix& mix) const;
  void Stop() const;

  // Gives back every channel and every clip's copy, before the device closes.
  static void ReleaseAll();

 private:
  bool Acquire();
  void Release();

  unsigned channel = 0;
};

}  // namespace engine::audio
