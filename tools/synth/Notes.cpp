/*
 * Reads a line of words from left to right, counting steps as it goes. A hold lengthens the last
 * chord instead of adding one, and ReadPitch turns each note name into semitones from A4.
 */
#include "Notes.h"

#include <sstream>

#include "engine/text/Parse.h"

namespace synth {
namespace {

constexpr float softHitGain = 0.5f;

int ReadPitch(std::string_view name, const engine::DataNode& place) {
  // The spaces stand for the black keys, so a letter's index is its semitone above C: E is 4 and F
  // is 5.
  constexpr std::string_view octaveKeys = "C D EF G A B";
  constexpr int a4 = 4 * 12 + 9;

  const size_t key = name.size() >= 2 ? octaveKeys.find(name[0]) : std::string_view::npos;
  if (key != std::string_view::npos) {
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    if (const auto octave = engine::ParseInt(name.substr(accidental ? 2 : 1))) {
      // For example, Bb3 gives 36 + 11 - 1 - 57 = -11.
      return *octave * 12 + static_cast<int>(key) + accidental - a4;
    }
  }
  place.Fail("'" + std::string(name) + "' is not a note");
}

}  // namespace

Notes Notes::FromData(const engine::DataNode& node) {
  Notes notes;
  std::istringstream words(node.Text());
  int step = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      if (notes.chords.empty()) node.Fail("there is no note for '-' to hold");
      ++notes.chords.back().steps;
    } else if (word == "x" || word == "o") {
      notes.chords.push_back({.firstStep = step, .gain = word == "x" ? 1 : softHitGain, .pitches = {0}});
    } else if (word != ".") {
      Chord& chord = notes.chords.emplace_back(Chord{.firstStep = step});
      for (const std::string& name : engine::Split(word, '+')) chord.pitches.push_back(ReadPitch(name, node));
    }
    ++step;
  }
  return notes;
}

}  // namespace synth
