#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Curve.h"

namespace engine {

// Keyframed movement of an object and what is below it, played by an Animation or an Animator.
//
//   name: Box_Open        The file's name unless given.
//   length: 0.5           Seconds; up to the last key or event unless given.
//   loop: false
//   ease: linear          For the keys that name none. Without it they flow smoothly into each other.
//   tracks:
//     Flap:               "." for the player's own object, "child/grandchild", or the name of any descendant.
//       turn: {0: [0, 0, 0], 0.5: {to: [0, 0, 120], ease: outBack}}    Seconds and values. An ease leads to its key.
//       at: [0, 0.3, 0]                                                One value throughout.
//       scale: {cycle: [1, 1.2, 1, 0.9], from: 2}                      Evenly over the length and back to the first.
//       Image.color: {0: $amber, 0.5: white}                           A described number, vector, colour or bool.
//   events: {0.2: OnHalfOpen, 0.5: {call: SetLevel, value: 2}}
//
// An object's own properties are at, turn, scale and active, all local, and its rectangle's are anchored and size.
// Angles are not wrapped: from 0 to 720 is two turns. An event calls a described operation on the player's object, or
// else on the nearest one above that has it; that none has is no error.
struct Clip {
  static constexpr std::string_view extension = ".clip.yaml";
  static Clip FromFile(std::string_view path);
  static Clip FromData(const DataNode& node);

  struct Track {
    PropertyPath path;
    Curve curve;
  };
  struct Cue {
    float time = 0;
    std::string operation;
    std::string value;
  };

  // The two below count in plays: 0.5 is half-way, and 2.5 half-way through a loop's third round.
  float SecondsAt(double phase) const;
  // The events from the first phase up to the second. That one counts only where the clip ends.
  std::vector<const Cue*> CuesBetween(double from, double to) const;

  std::string name;
  float length = 0;  // Above 0.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  // In order of time.
};

}  // namespace engine
