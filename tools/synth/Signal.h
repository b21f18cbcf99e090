#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 32000;
inline constexpr float pi = std::numbers::pi_v<float>;

// One channel of sound, with full scale at 1.
using Signal = std::vector<float>;

inline size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

// What is left of a sound `seconds` into a decay that takes it down by 60 dB.
inline float Remainder(float seconds, float decay) { return FromDecibels(-60 * seconds / decay); }

// Adds `part` to `sum` from sample `start` on, making room for it.
inline void MixInto(Signal& sum, const Signal& part, size_t start = 0, float gain = 1) {
  if (sum.size() < start + part.size()) sum.resize(start + part.size());
  for (size_t i = 0; i < part.size(); ++i) sum[start + i] += part[i] * gain;
}

// From -1 to 1. The sequence is fixed, so a recipe always renders to the same file.
inline float Noise() {
  static std::mt19937 generator;
  return static_cast<float>(generator()) / 0x1p31f - 1;
}

}  // namespace synth
