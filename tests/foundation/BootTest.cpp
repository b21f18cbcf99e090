/*
 * Starts the whole game in a temporary data folder and follows it from the loading screen to the
 * game scene, or to an error message when loading fails. LaunchToTheLoadingScreen stops as soon as
 * the Loading scene is active, so that a test can look at the managers or add to them before
 * loading goes on. A recording channel keeps the events reported on the way.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/boot/LoadManagerDateAsync.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "playtest/player/Learning.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "tutorial/TutorialManager.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct BrokenManager : Component, ILoadDataOnLoadingScene {
  // Fails only after a frame, so the error leaves a resumed coroutine and not the call that
  // started it.
  Routine LoadDataAsync() override {
    co_await NextFrame();
    throw Error("out of shelves");
  }
};

// Empty while it is hidden.
std::string Shown(std::string_view name) {
  const Handle<SceneObject> label = SceneObject::FindByName(name);
  return label ? label->GetComponent<Text>()->GetText() : "";
}

void LaunchToTheLoadingScreen() {
  playtest::Launch({.dataFolder = test::TempFolder()});
  playtest::WaitUntil("the loading screen", [] { return scenes::ActiveName() == "Loading"; });
}

// Loading must stop at its own scene, show the reason there and log it just once; ElementsAre
// rejects a second error.
void ExpectTheScreenToExplain(const std::string& reason) {
  playtest::Wait(5);
  EXPECT_EQ(scenes::ActiveName(), "Loading");
  EXPECT_THAT(Shown("Reason.Text"), HasSubstr(reason));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr(reason)));
}

}  // namespace

TEST(Boot, LoadsEveryStepFillsTheBarAndEntersTheGameWithMusic) {
  auto& channel = test::RecordingChannel::Install();
  LaunchToTheLoadingScreen();
  EXPECT_EQ(Shown("Version.Text"), "V" + Vemlo::AppConfig::VERSION());

  std::string lastPercentage;
  playtest::WaitUntil("the game scene", [&] {
    // Read on each check while the scene is Loading, so what remains is the last percentage shown
    // before the change.
    if (scenes::ActiveName() == "Loading") lastPercentage = Shown("Value.Text");
    return scenes::ActiveName() == "Main_Game_1";
  });
  EXPECT_EQ(lastPercentage, "100%");
  EXPECT_TRUE(SceneObject::FindByName("AudioSource_MusicObj")->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_FALSE(LoadManagerDateAsync::Instance());
  EXPECT_EQ(platform::TargetFrameRate(), -1);

  // Three steps report under fixed names, then the components of the manager root in their order,
  // then the scene: 3 + 11 + 1 = 15.
  std::vector<std::string> expected = {"LocalizationManager", "DataController", "UnlockData"}, reported;
  for (const auto& step : FindManagerRoot()->GetComponents<ILoadDataOnLoadingScene>()) {
    expected.push_back(step.As<Component>()->TypeName());
  }
  expected.emplace_back("scene");
  for (const JsonValue& check : channel.Events("Load_check")) reported.push_back(check["part"].AsText());
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(reported.size(), 15);

  const std::vector<JsonValue> loads = channel.Events("Load");
  ASSERT_EQ(loads.size(), 2);
  EXPECT_EQ(loads[0]["load_start"].AsInteger(), 1);
  EXPECT_GE(loads[1]["load_time"].AsNumber(), 1);
}

TEST(Boot, ANewGameHasItsSixteenManagersAndLogsNoErrorToTheEndOfTheTutorial) {
  auto& channel = test::RecordingChannel::Install();
  LaunchToTheLoadingScreen();
  std::vector<std::string> managers;
  // Read during loading, since LoadManagerDateAsync has no instance any more once the game scene
  // is entered. ElementsAre also fixes the order.
  for (const auto& component : FindManagerRoot()->ComponentView()) managers.push_back(component->TypeName());
  EXPECT_THAT(managers,
              ElementsAre("LoadManagerDateAsync", "CoroutineController", "ResourcesManager", "LocalizationManager",
                          "AudioManager", "TimeManager", "TutorialManager", "BoxManager", "GoodsDeliveryManager",
                          "ProfitActivityController", "RemoteController", "GameManager", "CineController",
                          "ActivityMgr", "GamePushCtrl", "UIManager"));

  playtest::WaitUntil("the game scene", [] { return scenes::ActiveName() == "Main_Game_1"; });
  playtest::FollowTutorialUntil(E_TutorialState::引导完成);
  playtest::WaitUntil("the tutorial to end", [] { return !TutorialManager::Instance()->InTutorialState(); });
  EXPECT_EQ(channel.Events("Load_check").size(), 15);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST(Boot, AppliesTheSavedSettings) {
  // The settings are written before the game boots, which is when they are read. The information
  // line expected below is logged only because DEBUG_LOG_SHOW_MODE is on.
  playtest::StartGame({.dataFolder = test::TempFolder()}, [] {
    GameTool::SetInt("TARGET_FRAME_RATE", 45);
    GameTool::SetString("DEBUG_LOG_SHOW_MODE", "True");
  });
  EXPECT_EQ(platform::TargetFrameRate(), 45);
  EXPECT_THAT(test::LoggedLines(), testing::Contains(HasSubstr("InitProject: 开始加载管理类...")));
}

TEST(Boot, AStepThatFailsIsShown) {
  LaunchToTheLoadingScreen();
  // The root already has its managers, and loading must still pick up a step added now.
  FindManagerRoot()->AddComponent<BrokenManager>();
  ExpectTheScreenToExplain("out of shelves");
}

TEST(Boot, ASceneThatCannotBeReadIsShown) {
  test::WriteAsset("Scenes/Main_Game_1.scene.yaml", "objects: [{Nonsense: {}}]");
  LaunchToTheLoadingScreen();
  ExpectTheScreenToExplain("Main_Game_1.scene.yaml:1");
}
