#pragma once

#include "engine/scene/Component.h"

// Passes a clip's event "OnAnimationClipPlayCompleted" on to whoever owns the animated object. The animation stands
// still whenever the object is switched on.
class OnAnimationCompletedEvent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void OnAnimationClipPlayCompleted() { onAnimationCompleted(); }

  engine::Event<> onAnimationCompleted;

 protected:
  void OnEnable() override;
};
