#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, without direction or from its object's place. It keeps time by the frames' real clock,
// never by the device, so a run is the same with and without sound. Disabling it stops it.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  const Asset<AudioClip>& Clip() const { return clip; }
  // Another clip, or none, stops what is playing.
  void SetClip(Asset<AudioClip> newClip);

  // From the start, or from where it was paused. Does nothing without a clip or while disabled.
  void Play();
  void Pause();
  void Stop();
  // True at once after Play; false while paused.
  bool IsPlaying() const { return state == State::Playing; }

  // These may change at any time.
  float volume = 1;  // 0 to 1.
  bool loop = false;
  bool spatial = false;     // 3D: it has a direction and fades with distance.
  float minDistance = 1;    // At full volume within this, and half as loud for each doubling beyond it.
  float maxDistance = 500;  // Silent beyond this.

 protected:
  void OnDisable() override { Stop(); }
  void OnBackground(bool inBackground) override;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnLateUpdate() override;
  audio::Voice::Mix CurrentMix() const;

  Asset<AudioClip> clip;
  audio::Voice voice;
  State state = State::Stopped;
  double startTime = 0;     // When the clip's current round began, on the real clock.
  float pausedSeconds = 0;  // How far into the clip it was paused.
  bool muted = false;
};

}  // namespace engine
