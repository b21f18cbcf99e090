#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades its object and all below it, or shuts them off from touches. Groups within groups multiply.
class CanvasGroup final : public Component {
 public:
  // What all the enabled groups on and above the object come to.
  static bool AllowsInteraction(const SceneObject& object);
  static bool LetsCatchTouches(const SceneObject& object);

  void Describe(Fields& fields) override;

  float alpha = 1;
  bool interactable = true;   // Off: the controls below still catch touches, but do nothing.
  bool blocksTouches = true;  // Off: touches pass through everything below.
};

}  // namespace engine
