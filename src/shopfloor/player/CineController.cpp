/*
 * Moves the view by enabling or disabling a virtual camera and letting the camera brain blend.
 * CamMove and CancelCam both end in AwaitBlend, which stores the callback and look time and polls
 * every 0.1 s; once the blend is over, WaitMoveComplete runs the callback and may schedule the
 * timed return. LoadDataAsync has to come first, because it sets the cameraBrain that the moves
 * use.
 */
#include "shopfloor/player/CineController.h"

#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Template.h"

using namespace engine;

ENGINE_COMPONENT(CineController);

namespace {

constexpr float pollSeconds = 0.1f;
constexpr char blendPoll[] = "WaitMoveComplete";

}  // namespace

Routine CineController::LoadDataAsync() {
  SceneObject& camera = Instantiate("ItemPrefabs/Player/MainCamera");
  camera.KeepAcrossScenes();
  cameraBrain = camera.GetComponent<CameraBrain>();
  co_await NextFrame();
}

void CineController::CamMove(Handle<VirtualCamera> camera, float moveTime, float lookTime, Callback<> onMoveEnd) {
  if (!camera) return GameTool::LogError("镜头控制：需要移动的镜头节点是空的");
  onEnableCamera = camera;
  camera->SetEnabled(true);
  cameraBrain->blendSeconds = moveTime;
  AwaitBlend(lookTime, std::move(onMoveEnd));
}

void CineController::CancelCam(Callback<> onMoveEnd) {
  if (!onEnableCamera) return GameTool::LogError("镜头控制：需要重置镜头，但目前没有正在显示的镜头");
  // The handle stays set, because WaitMoveComplete skips the callback when it is empty.
  onEnableCamera->SetEnabled(false);
  AwaitBlend(-1, std::move(onMoveEnd));
}

void CineController::AwaitBlend(float thenLookFor, Callback<> onMoveEnd) {
  // Drops the earlier poll and also a pending timed return, which would otherwise switch off the
  // camera of the new request.
  CancelAllCalls();
  needHandleOnCamMoveEnd = std::move(onMoveEnd);
  lookSeconds = thenLookFor;
  CallRepeatedly(blendPoll, pollSeconds, pollSeconds, &CineController::WaitMoveComplete);
}

void CineController::WaitMoveComplete() {
  if (cameraBrain->IsBlending()) return;
  CancelCalls(blendPoll);
  if (!onEnableCamera) return;
  if (lookSeconds > 0) CallLater("CancelCamEnable", lookSeconds, &CineController::CancelCamEnable);
  // Last, because it may ask for the next move.
  std::exchange(needHandleOnCamMoveEnd, nullptr)();
}

void CineController::CancelCamEnable() {
  if (const auto camera = std::exchange(onEnableCamera, nullptr)) camera->SetEnabled(false);
}
