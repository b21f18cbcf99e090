/*
 * Runs one layer's state machine and fades between the motions it plays. FollowTransition may
 * change the state; Advance then works out which clips the state wants, moves the weights of the
 * voices towards that and moves time on; Mix adds the result to a pose. A voice is one motion
 * being heard, and it stays on after its state is left until its weight is gone.
 */
#include "engine/motion/AnimatorLayer.h"

namespace engine {
namespace {

// How long the first state takes to follow a jump of a parameter. The others take as long as they took to enter.
constexpr float firstFadeSeconds = 0.25f;

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorGraph::StateMachine& states, double scatterPhase)
    : states(&states), scatterPhase(scatterPhase) {
  Enter(0, firstFadeSeconds);
}

void AnimatorLayer::Enter(int index, float fade) {
  state = &(*states)[index];
  phase = state->scatter ? scatterPhase : 0;
  fadeSeconds = fade;
  // Marked voices are not picked up again by Want, so entering the same state anew fades from the
  // old run into a fresh one.
  for (Voice& voice : voices) voice.leaving = true;
}

const AnimatorGraph::Transition* AnimatorLayer::FollowTransition(std::span<const float> parameters) {
  const auto holds = [&](const AnimatorGraph::Condition& condition) {
    // For `not: {Gait: 1}` with Gait at 2, the comparison is false and `equal` is false, so the
    // condition holds.
    return (parameters[condition.parameter] == condition.value) == condition.equal;
  };
  for (const AnimatorGraph::Transition& transition : state->transitions) {
    // Phase counts plays since the state was entered, so 1 is the end of the first. A state
    // scattered to 0.6 gets there after 0.4 of a play.
    if (transition.atEnd && phase < 1) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
    Enter(transition.to, transition.fadeSeconds);
    return &transition;
  }
  return nullptr;
}

void AnimatorLayer::Want(const AnimatorGraph::Motion& motion, float share, std::span<const float> parameters) {
  if (share <= 0) return;
  if (motion.among.empty()) {
    const auto heard = std::find_if(voices.begin(), voices.end(),
                                    [&](const Voice& voice) { return voice.motion == &motion && !voice.leaving; });
    (heard != voices.end() ? *heard : voices.emplace_back(Voice{&motion, state->covers})).wanted = share;
    return;
  }

  const float value = parameters[motion.parameter];
  // The search stops at the last entry, so a value beyond every threshold still finds an upper
  // one, and the clamp below gives it the full share.
  const auto upper = std::find_if(motion.among.begin(), motion.among.end() - 1,
                                  [&](const AnimatorGraph::Motion& entry) { return entry.threshold >= value; });
  if (upper == motion.among.begin()) return Want(*upper, share, parameters);
  const auto lower = std::prev(upper);
  // Between thresholds 0 and 1, a value of 0.25 blends 0.75 of the lower with 0.25 of the upper,
  // while `choose` rounds to the lower alone. At 0.5 it picks the upper.
  const float along = Clamp01((value - lower->threshold) / (upper->threshold - lower->threshold));
  const float upperPart = motion.blends ? along : std::round(along);
  Want(*lower, share * (1 - upperPart), parameters);
  Want(*upper, share * upperPart, parameters);
}

void AnimatorLayer::Fade(float seconds) {
  // The most that a weight may change in this step: 0.05 seconds of a 0.2-second fade allow 0.25.
  // A fade no longer than the step finishes at once, which also avoids dividing by 0.
  const float most = fadeSeconds > seconds ? seconds / fadeSeconds : 1;
  float total = 0;
  for (Voice& voice : voices) total += voice.weight += glm::clamp(voice.wanted - voice.weight, -most, most);
  // Weights are scaled to add up to 1. A lone first voice therefore counts fully from its first
  // step, however little it has risen.
  for (Voice& voice : voices) voice.weight = total > 0 ? voice.weight / total : voice.wanted;
  std::erase_if(voices, [](const Voice& voice) { return voice.weight <= 0 && voice.wanted <= 0; });
}

std::vector<const Clip::Cue*> AnimatorLayer::Advance(float seconds, std::span<const float> parameters) {
  // Want touches only what the state asks for now, so everything else has to be at 0 beforehand.
  for (Voice& voice : voices) voice.wanted = 0;
  Want(state->motion, 1, parameters);
  Fade(seconds);

  const Voice* leader = nullptr;
  float playsPerSecond = 0;
  for (const Voice& voice : voices) {
    if (!voice.motion->clip || voice.wanted <= 0) continue;
    // Blended clips advance at a common rate: halves of a 1-second and a 2-second clip give 0.5 +
    // 0.25 = 0.75 plays per second.
    playsPerSecond += voice.wanted / voice.motion->clip->length;
    if (!leader || voice.wanted > leader->wanted) leader = &voice;
  }
  const double from = std::exchange(phase, phase + seconds * playsPerSecond);
  for (Voice& voice : voices) {
    if (!voice.motion->clip) continue;
    // Wanted voices share the state's phase, which keeps them in step; the others run on at their
    // own clip's pace while they fade.
    voice.phase = voice.wanted > 0 ? phase : voice.phase + seconds / voice.motion->clip->length;
  }
  // Only the most wanted clip gives cues, so a blend of two walks does not sound each step twice.
  return leader ? leader->motion->clip->CuesBetween(from, phase) : std::vector<const Clip::Cue*>();
}

void AnimatorLayer::Mix(std::span<const Vec4> rest, std::span<const Vec4> below, std::span<Vec4> pose) const {
  for (const Voice& voice : voices) {
    if (voice.covers) {
      // Moves the pose from what lies below towards rest: from 10 towards 2 at weight 0.25 adds
      // -2.
      for (size_t i = 0; i < pose.size(); ++i) pose[i] += (rest[i] - below[i]) * voice.weight;
    }
    const Clip* clip = voice.motion->clip.get();
    if (!clip) continue;
    const std::span<const Vec4> base = voice.covers ? rest : below;
    const float seconds = clip->SecondsAt(voice.phase);
    for (size_t track = 0; track < clip->tracks.size(); ++track) {
      const int channel = voice.motion->channels[track];
      // Each voice adds its weighted distance from an unchanged base, so their order does not
      // matter. With 10 below, a clip at 20 and weight 0.5, the pose becomes 15.
      pose[channel] += (clip->tracks[track].curve.At(seconds) - base[channel]) * voice.weight;
    }
  }
}

}  // namespace engine
