#pragma once

#include <string>
#include <vector>

#include "Filter.h"
#include "Notes.h"
#include "engine/assets/Fields.h"

// What a .sound.yaml file holds: tracks of notes, each played on an instrument that is a stack of simple tones.
// assets/Audio/Instruments.piece.yaml has the shared instruments.
namespace synth {

// Evenly spaced values that a note passes through from its start to its end.
using Contour = std::vector<float>;

struct FilterSweep {
  void Describe(engine::Fields& fields);

  Filter::Pass pass = Filter::Pass::Low;
  Contour hz = {1000};
  float q = 0.7f;
};

// One partial, hiss or string of an instrument. Times are seconds.
struct Tone {
  enum class Wave { Sine, Saw, Noise, String };

  void Describe(engine::Fields& fields);

  Wave wave = Wave::Sine;
  float ratio = 1;  // Its frequency over the note's.
  float gain = 1;

  float delay = 0;
  float attack = 0.002f;
  float decay = 0;    // Until it is 60 dB down. With 0 it holds.
  float release = 0;  // Its fade after the note's end. With 0, a tone that decays rings on.

  Contour bend;       // Semitones.
  float vibrato = 0;  // Semitones.
  float fmDepth = 0;  // For a sine: how far a second sine bends its phase at first; it mellows as the tone decays.
  float fmRatio = 1;
  float crackle = 0;  // Chops it into this many random grains a second, like paper.

  std::vector<FilterSweep> filters;   // One after another.
  std::vector<FilterSweep> formants;  // Side by side, after the filters: the vowels of a voice.
};

// Times are beats.
struct Track {
  void Describe(engine::Fields& fields);

  std::vector<Tone> tones;
  Notes notes;
  float at = 0;
  float step = 0.5f;    // The length of one word of the notes.
  float transpose = 0;  // Semitones.
  float strum = 0;      // Between the notes of a chord.
  float gain = 1;
  float pan = 0;  // -1 is left. Only a loop has two channels.
};

struct Recipe {
  void Describe(engine::Fields& fields);

  std::vector<Track> tracks;
  float tempo = 60;          // Beats a minute; at 60 a beat is a second.
  float swing = 0;           // How late every second step comes, as a share of a step.
  float loopBeats = 0;       // Makes it a loop of this length: what rings past the end is heard at the start.
  float room = 0.1f;         // How much of the room is heard.
  float roomSeconds = 0.4f;  // The room's decay.
  float loudness = -18;      // Of its loudest tenth of a second, in dB below full scale. Less if it would clip.
};

}  // namespace synth
