/*
 * Plays a clip by writing its curves into one AnimatedProperty per track. Begin binds the tracks
 * and shows the first frame, Advance moves the phase on, shows the new frame and then delivers the
 * cues passed on the way. Setting a property or delivering a cue can call back into Play or Stop,
 * so both raise `interruptions`, and the loops quit when it changes.
 */
#include "engine/motion/Animation.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Describe(Fields& fields) {
  fields("clips", clips);
  fields("playOnEnable", playOnEnable);
}

void Animation::OnEnable() {
  if (playOnEnable) Play();
}

void Animation::Play() {
  if (!clips.empty() && clips.front()) Begin(*clips.front());
}

void Animation::Play(std::string_view clipName) {
  for (const Asset<Clip>& clip : clips) {
    if (clip && clip->name == clipName) return Begin(*clip);
  }
  log::Error(fmt::format("{} has no clip '{}'", Object().Path(), clipName));
}

void Animation::Begin(const Clip& clip) {
  // Not IsActiveAndEnabled: a neighbour's OnCreate or OnEnable may ask before this one's has run.
  if (!IsEnabled() || !Object().IsActiveInHierarchy()) return;
  ++interruptions;
  playing = &clip;
  phase = 0;
  properties.clear();
  for (const Clip::Track& track : clip.tracks) properties.emplace_back(track.path, Object());
  BeginTurns();
  Show(clip, 0);
}

void Animation::Stop() {
  ++interruptions;
  // `playing` is cleared first, so whatever Show sets off already sees the clip as stopped.
  if (playing) Show(*std::exchange(playing, nullptr), 0);
}

void Animation::Advance(float seconds) {
  const Clip& clip = *playing;
  const int before = interruptions;
  // Phase counts plays, not seconds: half a second of a 2-second clip adds 0.25.
  const double from = std::exchange(phase, phase + seconds / clip.length);
  if (!clip.loop && phase >= 1) playing = nullptr;

  Show(clip, phase);
  for (const Clip::Cue* cue : clip.CuesBetween(from, phase)) {
    if (interruptions == before) Deliver(*cue);
  }
}

void Animation::Show(const Clip& clip, double atPhase) {
  const int before = interruptions;
  if (!clip.loop) lastFrameMovedOnce = time::FrameCount();
  const float seconds = clip.SecondsAt(atPhase);
  for (size_t i = 0; i < clip.tracks.size() && interruptions == before; ++i) {
    // A copy, because Set may lead to Begin, which clears `properties`.
    const AnimatedProperty property = properties[i];
    property.Set(clip.tracks[i].curve.At(seconds));
  }
}

}  // namespace engine
