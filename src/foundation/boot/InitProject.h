#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

// The boot scene's one component. It applies the saved settings, creates the managers and the main canvas, and asks
// for the game scene by way of the loading screen.
class InitProject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void EnterGameScene();

 protected:
  void OnCreate() override;

 private:
  engine::Routine InitializeSequence();
  void GameInitialization();
  void UICanvasInitialization();

  E_SceneName SceneName = E_SceneName::Main_Game_1;
  engine::Handle<engine::SceneObject> _MainCanvas;  // Made from its template unless the scene gives one.
};
