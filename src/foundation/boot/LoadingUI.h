#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The loading screen. The managers' steps fill the first tenth of its bar and the next scene the rest; that scene is
// held back until the bar is full. When the loading fails or stalls, the screen says so.
class LoadingUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnUpdate() override;

  engine::Routine LoadAsynSceneProcess();
  void FollowSceneLoad();
  void ShowProgress();
  void ShowFailure(const std::string& reason);

  engine::Handle<engine::Text> txt_Value;
  engine::Handle<engine::Image> progressSlider;
  engine::Handle<engine::Text> txt_Status;
  engine::Handle<engine::SceneObject> failurePanel;
  engine::Handle<engine::Text> txt_FailureReason;
  float waitTime = 1;   // The least time on the screen, in seconds.
  float slowTime = 15;  // From then on the status says that it takes longer than usual.

  std::string levelSceneName;
  std::optional<engine::scenes::Loading> asyn;  // From the start of the scene's load until it may activate.
  int inFactProgress = 0;                       // Both in percent.
  int showProgress = 0;
  float spareTime = 0;
  double startLoadSceneTime = 0;
  bool isAllManagerDataLoaded = false;
  bool hasReportSceneLoadComplete = false;
};
