#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Component;

// A component that also derives from this is told, every physics step, what overlaps the colliders of its object (with
// a rigid body there: of that body). One of the two colliders must be a trigger, and one must belong to a body, which
// may be kinematic. The floor counts like anything else: keep a trigger clear of it, or say what it `touches`.
class TriggerListener {
 public:
  TriggerListener(const TriggerListener&) = delete;
  TriggerListener& operator=(const TriggerListener&) = delete;

  // For the physics step.
  static void NotifyAll();

 protected:
  TriggerListener();
  virtual ~TriggerListener();

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // On each step after the first.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Also when the other is switched off, but not when it is destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  void Notify();

  Component* component = nullptr;
  std::vector<Handle<Collider>> touching;
};

}  // namespace engine
