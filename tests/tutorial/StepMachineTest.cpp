#include "engine/store/Store.h"
#include "foundation/player/DataManager.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace engine;
using namespace playtest;
using enum E_TutorialState;

TEST(TutorialSteps, ASavedStepResumesWhereItCanGoOn) {
  // A number that is no step is damage, and a shop that has been played may not fit the tutorial's first steps.
  const std::pair<JsonValue, int> cases[] = {{-1, 1},  {0, 1},   {-7, 23},   {7, 5},          {11, 10},  {13, 12},
                                             {14, 12}, {99, 23}, {"12", 12}, {"拿取盒子", 5}, {"abc", 1}};
  const RunSettings settings{.dataFolder = test::TempFolder()};
  for (const auto& [saved, resumed] : cases) {
    const JsonValue step = InOwnProcess([&] {
      Launch(settings, [&] {
        if (saved.If<std::string>()) return store::SetString("TUTORIAL_STEP", saved.AsText());
        store::SetInt("TUTORIAL_STEP", static_cast<int>(saved.AsInteger()));
      });
      WaitUntil("the managers", [] { return bool(SceneObject::FindByName("Game_Manager_SingletonObj_Root")); });
      WaitUntil("the step to be read", [] { return TutorialManager::Instance()->InTutorialState(); });
      const bool damaged = saved == -7 || saved == 99;
      Expect(LoggedErrors().size() == (damaged ? 1 : 0), "damage, and only damage, is reported");
      ForgetLoggedErrors();
      return store::GetInt("TUTORIAL_STEP");
    });
    EXPECT_EQ(step.AsInteger(), resumed) << saved.ToJson();
  }
}

TEST(TutorialSteps, ARewardIsPaidOnceAndAPurchaseIsSavedAtOnce) {
  StartGame({.dataFolder = test::TempFolder()}, [] { store::SetInt("TUTORIAL_STEP", 18); });
  TutorialManager& tutorial = *TutorialManager::Instance();
  EXPECT_TRUE(tutorial.IsBeyondSomeState(结账五次));
  EXPECT_FALSE(tutorial.IsBeyondSomeState(许可证));

  tutorial.Advance(商店拓展, 引导完成);
  EXPECT_EQ(tutorial.TutorialStep(), 许可证);
  tutorial.SetTutorialStep(许可证);
  tutorial.Advance(许可证, 进入货架购买页);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 55);
  EXPECT_EQ(store::GetString("GET_REWARD_TUTORIAL_STEP"), "18");
  EXPECT_EQ(store::GetInt("TUTORIAL_STEP"), 19);
}

}  // namespace
