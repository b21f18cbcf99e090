#pragma once

#include "engine/render/Listed.h"

namespace engine {

// A point of view that takes over the camera (see CameraBrain.h) by being switched on. The highest priority wins, and
// among equals the one switched on last.
//
//   VirtualCamera: {fieldOfView: 50, enabled: false}
class VirtualCamera : public Listed<VirtualCamera> {
 public:
  // The one that should have the view now.
  static Handle<VirtualCamera> Foremost();

  void Describe(Fields& fields) override;

  // Moves and turns the camera's own object after its targets, so it stays as it is when they are cleared.
  void Track();

  int priority = 0;
  float fieldOfView = 60;

  Handle<SceneObject> follow;
  Vec3 followOffset;  // Along the world's axes.
  Handle<SceneObject> lookAt;
  Vec3 lookOffset;  // Along the target's own axes, unscaled.
  // How long the turn to a new target takes; from then on it is held in the centre.
  float turnSeconds = 0.7f;

 private:
  Handle<SceneObject> turningTo;
  Quat turnStart;
  float turnedFor = 0;
};

// Part of the way from one view to another by pitch and yaw, so that the horizon does not tilt on the way.
Quat TurnLevel(Quat from, Quat to, float progress);

}  // namespace engine
