/*
 * Runs each source on its own clock and only gives the voice orders, never asking how far it has
 * played. Play sets the state and start time, OnLateUpdate refreshes the mix and ends or wraps the
 * round, and CurrentMix joins volume, muting and the distance to the listener.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The outer share of a sound's reach, over which it dies away altogether.
constexpr float fadingShare = 0.4f;

// The first two tests catch every distance when maxDistance is not above minDistance, so the
// division below has a positive span. With 1 and 11 the last 4 units fade: at 9 the gain is 1/9 *
// 2/4, about 0.06.
float GainAt(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1;
  if (distance >= maxDistance) return 0;
  return minDistance / distance * Clamp01((maxDistance - distance) / ((maxDistance - minDistance) * fadingShare));
}

}  // namespace

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume);
  fields("loop", loop);
  fields("spatial", spatial);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
  fields("Play", this, &AudioSource::Play);
}

void AudioSource::SetClip(Asset<AudioClip> newClip) {
  if (newClip != clip) Stop();
  clip = std::move(newClip);
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  const float fromSeconds = state == State::Paused ? pausedSeconds : 0;
  state = State::Playing;
  // Back-dated after a pause: resuming at 2 seconds puts the start 2 seconds ago, so the elapsed
  // time carries on.
  startTime = time::RealNow() - fromSeconds;
  voice.Start(clip, fromSeconds, CurrentMix());
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state = State::Paused;
  pausedSeconds = Repeat(static_cast<float>(time::RealNow() - startTime), clip->Seconds());
  voice.Stop();
}

void AudioSource::Stop() {
  state = State::Stopped;
  voice.Stop();
}

void AudioSource::OnBackground(bool inBackground) {
  muted = inBackground;
  if (IsPlaying()) voice.Adjust(CurrentMix());
}

void AudioSource::OnLateUpdate() {
  if (!IsPlaying()) return;
  voice.Adjust(CurrentMix());

  const double played = time::RealNow() - startTime;
  if (played < clip->Seconds()) return;
  if (loop) {
    // Keeps the overshoot: 2.1 seconds into a 2-second clip, the new round began 0.1 seconds ago.
    // The voice loops by itself.
    startTime = time::RealNow() - std::fmod(played, clip->Seconds());
  } else {
    state = State::Stopped;  // The voice may be a little behind, so it is left to ring out.
  }
}

audio::Voice::Mix AudioSource::CurrentMix() const {
  audio::Voice::Mix mix{.gain = muted ? 0 : Clamp01(volume), .loop = loop};
  if (spatial) {
    mix.offset = AudioListener::OffsetOf(Object().Position());
    mix.gain *= GainAt(glm::length(mix.offset), minDistance, maxDistance);
  }
  return mix;
}

}  // namespace engine
