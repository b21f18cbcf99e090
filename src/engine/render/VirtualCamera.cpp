/*
 * Chooses the camera in charge and steers a camera's object after its targets. Track() moves
 * before it turns, because the aim depends on where the object stands.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Time.h"

namespace engine {

ENGINE_COMPONENT(VirtualCamera);

Handle<VirtualCamera> VirtualCamera::Foremost() {
  VirtualCamera* foremost = nullptr;
  for (VirtualCamera* camera : All()) {
    // The `>=` gives a tie to the later entry.
    if (!foremost || camera->priority >= foremost->priority) foremost = camera;
  }
  return foremost;
}

void VirtualCamera::Describe(Fields& fields) {
  fields("priority", priority);
  fields("fieldOfView", fieldOfView);
  fields("follow", follow);
  fields("followOffset", followOffset);
  fields("lookAt", lookAt);
  fields("lookOffset", lookOffset);
  fields("turnSeconds", turnSeconds);
}

void VirtualCamera::Track() {
  if (follow) Object().SetPosition(follow->Position() + followOffset);

  // True once for each change of target, also to none: the exchange stores the new one and returns
  // the old.
  if (std::exchange(turningTo, lookAt) != lookAt) {
    turnStart = Object().Rotation();
    turnedFor = 0;
  }
  if (!lookAt) return;

  turnedFor += time::Delta();
  // With turnSeconds at 0 the test fails, so smoothstep gets no equal edges and the view jumps at
  // once.
  const float progress = turnedFor < turnSeconds ? glm::smoothstep(0.0f, turnSeconds, turnedFor) : 1;
  const Quat aim = LookRotation(lookAt->Position() + lookAt->Rotation() * lookOffset - Object().Position());
  Object().SetRotation(TurnLevel(turnStart, aim, progress));
}

Quat TurnLevel(Quat from, Quat to, float progress) {
  Vec3 angles = ToEuler(from);
  const Vec3 goal = ToEuler(to);
  for (int i = 0; i < 3; ++i) angles[i] += DeltaAngle(angles[i], goal[i]) * progress;
  return FromEuler(angles);
}

}  // namespace engine
