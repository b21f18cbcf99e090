/*
 * Runs the loading screen along two lines that meet in asyn. LoadAsynSceneProcess awaits the
 * managers' steps and then the next scene's load, which it puts in asyn; OnUpdate works out the
 * real percentage and moves the shown one towards it. Once the shown value is full and waitTime
 * has passed, FollowSceneLoad lets the scene activate and runs SceneController's handlers. Until
 * asyn is set, the bar cannot pass the managers' share.
 */
#include "foundation/boot/LoadingUI.h"

#include <numeric>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/boot/LoadManagerDateAsync.h"
#include "foundation/boot/SceneController.h"
#include "foundation/config/GameDefine.h"

using namespace engine;

ENGINE_COMPONENT(LoadingUI);

namespace {

constexpr int full = 100;
constexpr int nearlyFull = 98;  // Halving the gap would never close it.
constexpr float managersShare = 10;
// Together with the managers' 10, a scene progress of 0.9 makes 10 + 90 = 100.
constexpr float sceneReady = 0.9f;

}  // namespace

void LoadingUI::Describe(Fields& fields) {
  fields("txt_Value", txt_Value);
  fields("progressSlider", progressSlider);
  fields("txt_Status", txt_Status);
  fields("failurePanel", failurePanel);
  fields("txt_FailureReason", txt_FailureReason);
  fields("waitTime", waitTime);
  fields("slowTime", slowTime);
}

void LoadingUI::OnCreate() {
  GameTool::FindTheChildComponent<Text>(Object(), "Version.Text")->SetText(Format("V{0}", GameDefine::VersionName));
  GameTool::SdkReport("Load", {{"load_start", 1}});
}

void LoadingUI::OnEnable() {
  inFactProgress = showProgress = 0;
  hasReportSceneLoadComplete = false;
  ShowProgress();
  levelSceneName = SceneController::Instance().SceneNameAsync();
  GameTool::Log("场景加载", "开始加载场景：" + levelSceneName);
  CallLater("Slow", slowTime, [this] { txt_Status->SetKey("ui.loading.slow"); });
  StartRoutine(LoadAsynSceneProcess());
}

Routine LoadingUI::LoadAsynSceneProcess() {
  try {
    if (!isAllManagerDataLoaded) co_await LoadManagerDateAsync::Instance()->OnManagerLoad();
  } catch (const std::exception& error) {
    GameTool::LogError(error);
    ShowFailure(error.what());
    co_return;
  }
  // Set only after success, so a later enable goes straight to the scene.
  isAllManagerDataLoaded = true;

  startLoadSceneTime = time::RealNow();
  // The routine awaits its own copy, since FollowSceneLoad empties asyn.
  const scenes::Loading load = scenes::LoadInBackground(levelSceneName);
  asyn = load;
  co_await load;
  // A scene that arrives takes this screen's place, so only one that failed gets here.
  ShowFailure(load.Failure());
}

void LoadingUI::OnUpdate() {
  spareTime += time::Delta();
  inFactProgress = static_cast<int>(LoadManagerDateAsync::Process() * managersShare);
  if (asyn) FollowSceneLoad();

  if (showProgress < inFactProgress) {
    // Towards 100 the steps from 0 are 50, 75, 87, 93 and 96; the next midpoint, 98, is turned
    // into 100.
    const int halfway = std::midpoint(showProgress, inFactProgress);
    showProgress = halfway < nearlyFull ? halfway : full;
  }
  ShowProgress();
}

void LoadingUI::FollowSceneLoad() {
  // In single precision: as a double, 0.9f falls short of 90 and the bar never fills.
  inFactProgress += static_cast<int>(asyn->Progress() * static_cast<float>(full));
  if (!hasReportSceneLoadComplete && asyn->Progress() >= sceneReady) {
    LoadManagerDateAsync::ReportLoadTime("scene", startLoadSceneTime);
    hasReportSceneLoadComplete = true;
  }
  if (showProgress == full && spareTime >= waitTime) {
    // Emptied here, so the scene is released once. Afterwards the real value drops back to 10 or
    // less, which leaves the shown 100 alone.
    std::exchange(asyn, std::nullopt)->AllowActivation();
    SceneController::Instance().RunHandlerAsync();
  }
}

void LoadingUI::ShowProgress() {
  progressSlider->SetFillAmount(static_cast<float>(showProgress) / full);
  txt_Value->SetText(Format("{0}%", showProgress));
}

void LoadingUI::ShowFailure(const std::string& reason) {
  // The slow notice may still come later; it then writes to this hidden text.
  txt_Status->Object().SetActive(false);
  txt_FailureReason->SetText(reason);
  failurePanel->SetActive(true);
}
