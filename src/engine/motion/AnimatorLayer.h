#pragma once

#include <span>

#include "engine/motion/AnimatorGraph.h"

namespace engine {

// One layer of a running Animator: its state, and the clips that are heard in it. The weight of each clip fades
// towards what the state asks for, which smooths a change of state and a jump of a parameter alike.
class AnimatorLayer {
 public:
  // `scatterPhase` is where this object enters the states that scatter.
  AnimatorLayer(const AnimatorGraph::StateMachine& states, double scatterPhase);

  const AnimatorGraph::State& State() const { return *state; }

  // Takes the first transition that is open, if any, and answers it.
  const AnimatorGraph::Transition* FollowTransition(std::span<const float> parameters);
  // Answers the events that its leading clip has passed.
  std::vector<const Clip::Cue*> Advance(float seconds, std::span<const float> parameters);
  // `pose` comes as a copy of `below`, the outcome of the lower layers.
  void Mix(std::span<const Vec4> rest, std::span<const Vec4> below, std::span<Vec4> pose) const;

 private:
  struct Voice {
    const AnimatorGraph::Motion* motion;
    bool covers;
    bool leaving = false;  // It is of an earlier state, and keeps its own time.
    double phase = 0;
    float weight = 0;
    float wanted = 0;
  };

  void Enter(int index, float fade);
  void Want(const AnimatorGraph::Motion& motion, float share, std::span<const float> parameters);
  void Fade(float seconds);

  const AnimatorGraph::StateMachine* states;
  double scatterPhase;
  const AnimatorGraph::State* state = nullptr;
  double phase = 0;
  float fadeSeconds = 0;
  std::vector<Voice> voices;
};

}  // namespace engine
