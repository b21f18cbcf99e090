#pragma once

#include "engine/motion/Clip.h"

namespace engine {

// The state machine that an Animator runs.
//
//   parameters: {Gait: int, Load: float, Wave: trigger}
//   layers:
//     - states:                                         A layer starts in its first state.
//         Stand: {play: Clips/Stand, scatter: true, next: [{to: Walk, when: {Gait: 1}, fade: 0.2}]}
//         Walk:
//           play: {blend: Load, among: {0: Clips/Walk, 1: Clips/Trudge}}
//           next: [{to: Stand, not: {Gait: 1}}]
//     - states:
//         Nothing: {}
//         Wave: {play: Clips/Wave, covers: true, next: [{to: Nothing, atEnd: true}]}
//       fromAny: [{to: Wave, when: Wave}]               Tried before the state's own.
//
// `play` is a clip, a `blend` of the two entries on either side of a parameter, kept in step, or a `choose` of the
// nearest entry; the entries may be any of the three again. A layer's clips replace only the properties that they have
// tracks for, unless the state `covers` the layers below: then the rest is as the object was made, and the events of
// those layers are silent. `scatter` starts each object at a point of its own, so that a crowd does not move as one. A
// trigger stays set until a transition uses it.
struct AnimatorGraph {
  static constexpr std::string_view extension = ".animator.yaml";
  static AnimatorGraph FromData(const DataNode& node);

  enum class Kind { Int, Float, Trigger };
  struct Parameter {
    std::string name;
    Kind kind;
  };

  // A clip, a mix of other motions, or nothing.
  struct Motion {
    Asset<Clip> clip;
    std::vector<int> channels;  // For each of the clip's tracks, its index in `properties`.

    int parameter = 0;
    bool blends = false;
    std::vector<Motion> among;
    float threshold = 0;  // Its place among its neighbours, rising.
  };

  struct Condition {
    int parameter;
    float value;
    bool equal;
  };
  struct Transition {
    int to;
    float fadeSeconds;
    bool atEnd;
    std::vector<Condition> conditions;
  };
  struct State {
    std::string name;
    Motion motion;
    bool scatter;
    bool covers;
    std::vector<Transition> transitions;
  };
  using StateMachine = std::vector<State>;

  // -1 when there is none.
  int FindParameter(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<StateMachine> layers;
  std::vector<PropertyPath> properties;  // All that any of its clips drives.
};

}  // namespace engine
