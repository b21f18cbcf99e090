/*
 * Ties the members of each recipe type to the keys under which engine::Fields handles them. The
 * types nest through these calls: a recipe has tracks, a track has tones, and a tone has filters
 * and formants, which share FilterSweep and so its keys. The keys are plain strings, so renaming a
 * member does not change them.
 */
#include "Recipe.h"

namespace synth {

void FilterSweep::Describe(engine::Fields& fields) {
  fields("pass", pass);
  fields("hz", hz);
  fields("q", q);
}

void Tone::Describe(engine::Fields& fields) {
  fields("wave", wave);
  fields("ratio", ratio);
  fields("gain", gain);
  fields("delay", delay);
  fields("attack", attack);
  fields("decay", decay);
  fields("release", release);
  fields("bend", bend);
  fields("vibrato", vibrato);
  fields("fmDepth", fmDepth);
  fields("fmRatio", fmRatio);
  fields("crackle", crackle);
  fields("filters", filters);
  fields("formants", formants);
}

void Track::Describe(engine::Fields& fields) {
  fields("tones", tones);
  fields("notes", notes);
  fields("at", at);
  fields("step", step);
  fields("transpose", transpose);
  fields("strum", strum);
  fields("gain", gain);
  fields("pan", pan);
}

void Recipe::Describe(engine::Fields& fields) {
  fields("tracks", tracks);
  fields("tempo", tempo);
  fields("swing", swing);
  fields("loopBeats", loopBeats);
  fields("room", room);
  fields("roomSeconds", roomSeconds);
  fields("loudness", loudness);
}

}  // namespace synth
