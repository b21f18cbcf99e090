/*
 * Switches scenes, either directly or by way of the "Loading" scene, for which it keeps the next
 * scene's name and handlers.
 */
#include "foundation/boot/SceneController.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/tools/SdkServices.h"

using namespace engine;

void SceneController::LoadSceneAsync(std::string sceneName, Callback<> handler) {
  handlerAsync.Clear();
  handlerAsync.Add(std::move(handler));
  handlerAsync.Add(&SceneController::OnEndLoading);
  sceneNameAsync = std::move(sceneName);
  scenes::Load("Loading");
}

void SceneController::LoadScene(std::string sceneName, const Callback<>& handler) {
  scenes::Load(std::move(sceneName));
  handler();
}

// Emptied before the call, so a handler that itself calls LoadSceneAsync does not lose what it
// registers.
void SceneController::RunHandlerAsync() { std::exchange(handlerAsync, {})(); }

void SceneController::OnEndLoading() {
  GameTool::SdkReport("Load", {{"load_end", 1}, {"load_time", static_cast<float>(time::RealNow())}});
}
