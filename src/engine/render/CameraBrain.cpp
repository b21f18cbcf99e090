/*
 * Moves the camera to the foremost virtual camera's pose, by a blend or a cut. The virtual cameras
 * all track first, so each brain reads poses of this frame.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

ENGINE_COMPONENT(CameraBrain);

void CameraBrain::UpdateAll() {
  for (VirtualCamera* camera : VirtualCamera::All()) camera->Track();
  for (CameraBrain* brain : All()) brain->Update();
}

bool CameraBrain::IsBlending() const {
  const Handle<VirtualCamera> foremost = VirtualCamera::Foremost();
  if (!current || !foremost) return false;
  // A newly foremost camera is not current until the next Update, so the blend about to start is
  // counted already.
  return foremost == current ? blendedFor < blendLength : blendSeconds > 0;
}

void CameraBrain::Update() {
  const Handle<VirtualCamera> foremost = VirtualCamera::Foremost();
  if (!foremost) return;
  if (foremost != current) {
    // Starts from what is on view, even halfway through another blend, so an interrupted one does
    // not jump.
    blendStart = shown;
    blendLength = current ? blendSeconds : 0;
    blendedFor = 0;
    current = foremost;
  }

  // Read each frame, so a blend heads for where a moving camera is now.
  shown = {current->Object().Position(), current->Object().Rotation(), current->fieldOfView};
  blendedFor += time::Delta();
  if (blendedFor < blendLength) {
    const float progress = glm::smoothstep(0.0f, blendLength, blendedFor);
    shown = {Lerp(blendStart.position, shown.position, progress),
             TurnLevel(blendStart.rotation, shown.rotation, progress),
             Lerp(blendStart.fieldOfView, shown.fieldOfView, progress)};
  }

  Object().SetPose(shown.position, shown.rotation);
  if (const Handle<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = shown.fieldOfView;
}

}  // namespace engine
