#pragma once

#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

// Owns the main camera, and lends the view to a virtual camera of the scene and back to the player's head. Each request
// replaces the one before it, whose callback then never runs.
class CineController final : public EngineSingleton<CineController>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;

  // Enables the camera and blends to it. With a `lookTime` above 0 the view goes back by itself that long afterwards.
  void CamMove(engine::Handle<engine::VirtualCamera> camera, float moveTime, float lookTime,
               engine::Callback<> onMoveEnd);
  // Blends back, in the time that the way there took.
  void CancelCam(engine::Callback<> onMoveEnd);

 private:
  void AwaitBlend(float thenLookFor, engine::Callback<> onMoveEnd);
  void WaitMoveComplete();
  void CancelCamEnable();

  engine::Handle<engine::CameraBrain> cameraBrain;
  engine::Handle<engine::VirtualCamera> onEnableCamera;
  engine::Callback<> needHandleOnCamMoveEnd;
  float lookSeconds = 0;
};
