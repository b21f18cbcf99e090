#pragma once

#include <vector>

#include "engine/assets/DataNode.h"

namespace synth {

// A line of music, written as one word for each step:
//
//   C5 F#4 Bb3   a note          C4+E4+G4   a chord          x   a hit (the note A4)      o   a soft hit
//   -            holds the last  .          a rest           |   a bar line, which takes no time
struct Notes {
  struct Chord {
    int firstStep = 0;
    int steps = 1;
    float gain = 1;
    std::vector<int> pitches;  // Semitones above A4.
  };

  static Notes FromData(const engine::DataNode& node);

  std::vector<Chord> chords;
};

}  // namespace synth
