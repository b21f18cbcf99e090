/*
 * Runs a graph's layers over a figure and writes the resulting pose into its properties. Each turn
 * follows transitions, advances every layer, mixes the layers from the first to the last into one
 * pose, and only then delivers cues. Parameters live in `values`, indexed as in the graph, so
 * setters merely store a number that the next turn reads.
 */
#include "engine/motion/Animator.h"

#include <fmt/format.h>

#include <numbers>

namespace engine {

ENGINE_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  fields("graph", graph);
  fields("parameters", parameters);
  fields("speed", speed);
}

void Animator::OnFieldsChanged() {
  // The starting values are applied once; later field changes must not undo what the game has set
  // since.
  if (!graph || !values.empty()) return;
  values.resize(graph->parameters.size());
  for (const auto& [name, value] : parameters) {
    const int index = graph->FindParameter(name);
    if (index < 0) throw Error(fmt::format("{}: the animator has no parameter '{}'", Object().Path(), name));
    values[index] = value;
  }
}

int Animator::IndexOf(std::string_view name, Kind kind) const {
  // Without a graph the index is -1, which keeps the test below from reading the graph.
  const int index = graph ? graph->FindParameter(name) : -1;
  if (index < 0 || graph->parameters[index].kind != kind) {
    throw Error(fmt::format("{}: the animator has no {} '{}'", Object().Path(), EnumName(kind), name));
  }
  return index;
}

bool Animator::IsInState(std::string_view name) const {
  return std::any_of(layers.begin(), layers.end(),
                     [&](const AnimatorLayer& layer) { return layer.State().name == name; });
}

void Animator::Bind() {
  // Multiples of the golden ratio lie far apart, and the game's random draws stay its own.
  const double scatterPhase = std::fmod(Object().InstanceId() * std::numbers::phi, 1);
  for (const AnimatorGraph::StateMachine& states : graph->layers) layers.emplace_back(states, scatterPhase);
  // The rest pose is read here, before any layer has written to the figure.
  for (const PropertyPath& path : graph->properties) rest.push_back(properties.emplace_back(path, Object()).Get());
  shown = rest;
}

void Animator::Advance(float seconds) {
  if (layers.empty()) Bind();
  FollowTransitions();

  std::vector<const Clip::Cue*> cues;
  for (AnimatorLayer& layer : layers) {
    // Layers run upwards, so this drops only the cues of those below.
    if (layer.State().covers) cues.clear();
    for (const Clip::Cue* cue : layer.Advance(seconds * speed, values)) cues.push_back(cue);
  }
  ShowPose();
  for (const Clip::Cue* cue : cues) Deliver(*cue);
}

void Animator::FollowTransitions() {
  // Every layer gets to see a trigger before it is cleared.
  std::vector<int> usedTriggers;
  for (AnimatorLayer& layer : layers) {
    const AnimatorGraph::Transition* taken = layer.FollowTransition(values);
    if (!taken) continue;
    for (const AnimatorGraph::Condition& condition : taken->conditions) {
      if (graph->parameters[condition.parameter].kind == Kind::Trigger) usedTriggers.push_back(condition.parameter);
    }
  }
  for (const int trigger : usedTriggers) values[trigger] = 0;
}

void Animator::ShowPose() {
  pose = rest;
  for (const AnimatorLayer& layer : layers) {
    // Mix measures from the pose underneath while it changes `pose`, so it needs a copy.
    below = pose;
    layer.Mix(rest, below, pose);
  }
  for (size_t i = 0; i < pose.size(); ++i) {
    // Compared with the last value written, not with the property itself: one that no clip moves
    // stays free for the game to set.
    if (pose[i] != shown[i]) properties[i].Set(pose[i]);
  }
  shown.swap(pose);
}

}  // namespace engine
