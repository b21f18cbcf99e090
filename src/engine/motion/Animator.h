#pragma once

#include "engine/motion/AnimatorLayer.h"
#include "engine/motion/ClipPlayer.h"

namespace engine {

// Moves a jointed figure by a state machine (see AnimatorGraph.h). The game only sets parameters, at any time; one
// that the graph lacks, or has as another kind, throws. While inactive it stands still, and afterwards it goes on.
//
//   Animator: {graph: Models/People/Person}
class Animator final : public ClipPlayer {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  void SetInt(std::string_view name, int value) { values[IndexOf(name, Kind::Int)] = static_cast<float>(value); }
  int GetInt(std::string_view name) const { return static_cast<int>(values[IndexOf(name, Kind::Int)]); }
  void SetFloat(std::string_view name, float value) { values[IndexOf(name, Kind::Float)] = value; }
  float GetFloat(std::string_view name) const { return values[IndexOf(name, Kind::Float)]; }
  void SetTrigger(std::string_view name) { values[IndexOf(name, Kind::Trigger)] = 1; }

  // A factor on game time; 0 freezes the figure.
  void SetSpeed(float factor) { speed = factor; }

  // In any layer.
  bool IsInState(std::string_view name) const;

 protected:
  void OnEnable() override { BeginTurns(); }

 private:
  using Kind = AnimatorGraph::Kind;

  int IndexOf(std::string_view name, Kind kind) const;

  bool IsPlaying() const override { return graph && IsActiveAndEnabled(); }
  void Advance(float seconds) override;
  void Bind();
  void FollowTransitions();
  void ShowPose();

  Asset<AnimatorGraph> graph;
  std::map<std::string, float> parameters;  // Those that do not start at 0.
  float speed = 1;

  std::vector<float> values;
  std::vector<AnimatorLayer> layers;

  // One entry in each for every property of the graph.
  std::vector<AnimatedProperty> properties;
  std::vector<Vec4> rest, below, pose, shown;
};

}  // namespace engine
