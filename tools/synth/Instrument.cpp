/*
 * Builds a note by rendering each tone on its own and mixing it in at the tone's delay and gain.
 * PlayTone settles the length, takes raw sound from Source, chops it with Crackle, runs the
 * filters in series and the formants in parallel, and shapes the volume last, so that the fades
 * also cover what the filters do. Noise tones and Crackle draw on one shared Noise sequence, so
 * changing the number or order of draws alters later random sounds.
 */
#include "Instrument.h"

namespace synth {
namespace {

constexpr float shortestFade = 0.006f;  // Anything shorter clicks.
constexpr float vibratoHz = 5.5f;

// Rises smoothly from 0 to 1.
float Ramp(float share) { return glm::smoothstep(0.0f, 1.0f, share); }

float TimeOf(size_t sample) { return static_cast<float>(sample) / sampleRate; }

float ValueAt(const Contour& contour, size_t sample, size_t sampleCount) {
  if (contour.empty()) return 0;
  // The values span size - 1 equal gaps: with three values, sample 50 of 200 gives 0.5, halfway
  // from the first to the second. A lone value gives place 0 throughout.
  const float place = static_cast<float>((contour.size() - 1) * sample) / static_cast<float>(sampleCount);
  const auto before = static_cast<size_t>(place);
  return glm::mix(contour[before], contour[std::min(before + 1, contour.size() - 1)], Ramp(glm::fract(place)));
}

// The jump is rounded over two samples, or it would fold back as stray tones.
float Saw(float phase, float phaseStep) {
  // Dividing by phaseStep counts the samples since the jump. At phase 0.05 and step 0.1, after is
  // 0.5, which lifts -0.9 to -0.65.
  const float after = std::max(1 - phase / phaseStep, 0.0f);
  const float before = std::max(1 - (1 - phase) / phaseStep, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

Signal Oscillate(const Tone& tone, float hz, size_t count) {
  Signal signal(count);
  // Left unwrapped, because wrapping it before the multiplication by fmRatio would make the
  // modulator jump when that ratio is not whole. A double keeps the phase precise in long notes.
  double cycles = 0;
  for (size_t i = 0; i < count; ++i) {
    const float time = TimeOf(i);
    const float semitones = ValueAt(tone.bend, i, count) + tone.vibrato * std::sin(2 * pi * vibratoHz * time);
    const float phaseStep = hz * FromSemitones(semitones) / sampleRate;
    const auto phase = static_cast<float>(glm::fract(cycles));
    if (tone.wave == Tone::Wave::Saw) {
      signal[i] = Saw(phase, phaseStep);
    } else {
      const float depth = tone.fmDepth * (tone.decay > 0 ? Remainder(time, tone.decay) : 1);
      const auto modulatorPhase = static_cast<float>(glm::fract(cycles * tone.fmRatio));
      signal[i] = std::sin(2 * pi * phase + depth * std::sin(2 * pi * modulatorPhase));
    }
    cycles += phaseStep;
  }
  return signal;
}

// A string pulled aside near one end: harmonics of which the higher die sooner.
Signal Pluck(float hz, size_t count) {
  constexpr float pluckPoint = 0.22f;
  constexpr float highestHz = 6000;
  constexpr float decayAt1000Hz = 1.1f;
  Signal signal(count);
  for (int harmonic = 1; hz * harmonic < highestHz; ++harmonic) {
    const float partialHz = hz * harmonic;
    const float gain = std::sin(pi * pluckPoint * harmonic) / std::pow(harmonic, 1.3f);
    const float decay = decayAt1000Hz * 1000 / partialHz;
    // Stops at 1.5 decays, where the harmonic is 90 dB down.
    for (size_t i = 0; i < std::min(count, ToSamples(decay * 1.5f)); ++i) {
      signal[i] += gain * Remainder(TimeOf(i), decay) * std::sin(2 * pi * partialHz * TimeOf(i));
    }
  }
  return signal;
}

Signal Source(const Tone& tone, float hz, size_t count) {
  if (tone.wave == Tone::Wave::String) return Pluck(hz, count);
  if (tone.wave != Tone::Wave::Noise) return Oscillate(tone, hz, count);
  Signal signal(count);
  std::ranges::generate(signal, Noise);
  return signal;
}

void Crackle(Signal& signal, float grainsPerSecond) {
  // The factor for one sample, so that a grain loses 60 dB over three average gaps between grains.
  const float fade = Remainder(TimeOf(1), 3 / grainsPerSecond);
  float grain = 1;
  for (float& sample : signal) {
    grain = std::abs(Noise()) < grainsPerSecond / sampleRate ? std::abs(Noise()) : grain * fade;
    sample *= 0.15f + grain;
  }
}

Signal Filtered(Signal signal, const FilterSweep& sweep) {
  Filter filter(sweep.pass, 0, sweep.q);
  for (size_t i = 0; i < signal.size(); ++i) {
    filter.Tune(ValueAt(sweep.hz, i, signal.size()));
    signal[i] = filter(signal[i]);
  }
  return signal;
}

Signal PlayTone(const Tone& tone, float hz, float heldSeconds) {
  const float fade = std::max(tone.release, shortestFade);
  float seconds = heldSeconds + fade;
  // A decaying tone without release ignores heldSeconds and ends once it has decayed. With
  // release, the earlier end wins: held 0.5, decay 1 and fade 0.1 give 0.6 seconds.
  if (tone.decay > 0) seconds = tone.release > 0 ? std::min(seconds, tone.decay + fade) : tone.attack + tone.decay;

  Signal signal = Source(tone, hz, ToSamples(seconds));
  if (tone.crackle > 0) Crackle(signal, tone.crackle);
  for (const FilterSweep& sweep : tone.filters) signal = Filtered(std::move(signal), sweep);
  if (!tone.formants.empty()) {
    // Every formant must filter the same buzz, so it is moved out and signal starts empty to
    // collect their sum.
    const Signal buzz = std::exchange(signal, {});
    for (const FilterSweep& formant : tone.formants) MixInto(signal, Filtered(buzz, formant));
  }

  for (size_t i = 0; i < signal.size(); ++i) {
    const float time = TimeOf(i);
    signal[i] *= Ramp(time / std::max(tone.attack, TimeOf(1))) * Ramp((seconds - time) / fade);
    if (tone.decay > 0 && time > tone.attack) signal[i] *= Remainder(time - tone.attack, tone.decay);
  }
  return signal;
}

}  // namespace

Signal PlayNote(std::span<const Tone> tones, float hz, float seconds) {
  Signal note;
  for (const Tone& tone : tones) {
    const bool wouldFoldBack = hz * tone.ratio > sampleRate * 0.45f;
    if (!wouldFoldBack) MixInto(note, PlayTone(tone, hz * tone.ratio, seconds), ToSamples(tone.delay), tone.gain);
  }
  return note;
}

}  // namespace synth
