/*
 * Checks the lookup of managers on the root object, delayed actions and the report of slow frames.
 * The first two work on a bare root made here; the last needs a running game.
 */
#include "engine/Frame.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/managers/ResourcesManager.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "ui/framework/BaseUI.h"

using namespace engine;
using testing::HasSubstr;

namespace {

SceneObject& MakeRoot() { return SceneObject::Create(std::string(GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME)); }

struct Settings : BaseUI {
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::Setting); }
};

}  // namespace

TEST(Managers, AreLookedUpOnceAsSoonAsTheRootExists) {
  EXPECT_FALSE(CoroutineController::Instance());
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr("场景里面找不到Game_Manager_SingletonObj_Root")));

  SceneObject& root = MakeRoot();
  root.AddComponent<CoroutineController>();
  EXPECT_TRUE(CoroutineController::Instance());
  EXPECT_FALSE(ResourcesManager::Instance());
  root.AddComponent<ResourcesManager>();
  // The failed lookup above is remembered, so adding the manager afterwards does not help: a
  // manager must be on the root before it is first asked for.
  EXPECT_FALSE(ResourcesManager::Instance());
}

TEST(Managers, ADelayedActionRunsOnceAndNeverWithoutADelay) {
  auto& host = MakeRoot().AddComponent<CoroutineController>();
  std::vector<float> ran;
  // Only positive delays run, ordered by when they fall due and not by when they were requested. A
  // null action is accepted.
  for (const float delay : {-1.0f, 0.0f, 2.0f, 0.5f}) host.RunDelayed(delay, [&, delay] { ran.push_back(delay); });
  host.RunDelayed(1, nullptr);
  test::RunSeconds(3);
  EXPECT_THAT(ran, testing::ElementsAre(0.5f, 2));
}

TEST(Managers, AStutterIsReportedWithTheLastScreenShown) {
  auto& channel = test::RecordingChannel::Install();
  playtest::StartGame({.dataFolder = test::TempFolder()}, playtest::PrepareFreePlay);
  test::RunFrames(60);
  Settings screen;
  screen.UiInfoInit();
  EventDispatcher::TriggerEvent(E_MessageType::OnUIStateChange, true, screen);
  RunFrame(1);
  EXPECT_TRUE(channel.Events("frame_over_time").empty());

  // One second is still allowed, 1.2 s is not. The average covers 60 frames: 58 of 1/60 s plus 1 s
  // and 1.2 s make 3.17 s, and 60 / 3.17 = 18.9.
  RunFrame(1.2f);
  const JsonValue report = channel.Events("frame_over_time").at(0);
  EXPECT_EQ(report["frame_delay_time"].AsNumber(), 1.2);
  EXPECT_EQ(report["avg_frame_pre_seconds"].AsText(), "18.9");
  EXPECT_THAT(report["last_ui_info"].AsText(), testing::EndsWith("显示了Setting"));
}
