/*
 * Splits a signal into low, band and high parts, one sample at a time. Each call advances two
 * states that carry over to the next, so every signal needs a filter of its own.
 */
#pragma once

#include <algorithm>

#include "Signal.h"

namespace synth {

// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
 public:
  enum class Pass { Low, Band, High };

  Filter(Pass pass, float hz, float q = 0.7f) : pass(pass), damping(1 / q) { Tune(hz); }

  // The cap at 0.45, which is 14400 Hz, keeps the tangent finite; it would blow up at 0.5.
  void Tune(float hz) { rate = std::tan(pi * std::min(hz / sampleRate, 0.45f)); }

  float operator()(float input) {
    const float high = (input - (damping + rate) * bandState - lowState) / (1 + rate * (rate + damping));
    const float band = bandState + rate * high;
    const float low = lowState + rate * band;
    bandState = band + rate * high;
    lowState = low + rate * band;
    return pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
  }

 private:
  Pass pass;
  float damping;
  float rate = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace synth
