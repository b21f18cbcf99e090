#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "foundation/managers/Singleton.h"

// Remembers, across the loading screen, which scene comes next and what is to run when it does.
class SceneController : public Singleton<SceneController> {
 public:
  // Goes to the loading screen. The handler runs in the frame in which the scene may activate, before it has.
  void LoadSceneAsync(std::string sceneName, engine::Callback<> handler);
  // Without the loading screen.
  void LoadScene(std::string sceneName, const engine::Callback<>& handler);

  // For the loading screen.
  const std::string& SceneNameAsync() const { return sceneNameAsync; }
  void RunHandlerAsync();

 private:
  static void OnEndLoading();

  std::string sceneNameAsync;
  engine::Event<> handlerAsync;
};
