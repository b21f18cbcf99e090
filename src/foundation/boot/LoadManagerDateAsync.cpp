/*
 * Loads the game's data in sequence and reports how long each part took. OnManagerLoad first
 * awaits the parts that have a fixed order, then the loadable components on its own object one at
 * a time, raising the progress after each. At the end it destroys itself.
 */
#include "foundation/boot/LoadManagerDateAsync.h"

#include "engine/core/Time.h"
#include "foundation/config/DataController.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "foundation/player/UnlockData.h"
#include "foundation/tools/SdkServices.h"

using namespace engine;

ENGINE_COMPONENT(LoadManagerDateAsync);

void LoadManagerDateAsync::OnCreate() {
  // The first one created stays; a later one removes itself.
  if (instance) {
    Destroy();
  } else {
    instance = this;
  }
}

Routine LoadManagerDateAsync::OnManagerLoad() {
  lastReportTime = time::RealNow();
  co_await InitManagerWithOutSceneComponent();

  const auto managers = Object().GetComponents<ILoadDataOnLoadingScene>();
  float finished = 0;
  for (const Handle<ILoadDataOnLoadingScene>& manager : managers) {
    co_await manager->LoadDataAsync();
    // With 4 managers the first one brings this to 0.25; the fixed parts do not count.
    process = ++finished / static_cast<float>(managers.size());
    ReportPart(manager.As<Component>()->TypeName());
    GameTool::LogDivider();
    co_await NextFrame();
  }
  Destroy();
}

Routine LoadManagerDateAsync::InitManagerWithOutSceneComponent() {
  LocalizationManager::Instance()->LoadData();
  ReportPart("LocalizationManager");
  co_await DataController::Instance().LoadDataAsync();
  ReportPart("DataController");
  UnlockData::LoadData();
  ReportPart("UnlockData");
}

void LoadManagerDateAsync::ReportPart(std::string_view part) {
  // A part is timed from the previous report: reports at 2.0 and 3.5 give 1.5 seconds, including
  // any frame waited in between.
  ReportLoadTime(part, std::exchange(lastReportTime, time::RealNow()));
}

void LoadManagerDateAsync::ReportLoadTime(std::string_view part, double startTime) {
  GameTool::SdkReport("Load_check", {{"part", part}, {"load_time", static_cast<float>(time::RealNow() - startTime)}});
}
