#include "engine/store/Store.h"
#include "foundation/player/DataManager.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/SqlWrites.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace engine;
using namespace playtest;
using enum E_TutorialState;

TEST(TutorialSteps, ASavedStepResumesWhereItCanGoOn) {
  // A number that is no step is damage, and a shop that has been played may not fit the tutorial's first steps. Older
  // saves hold the step as text; a value of any other kind is damage, and reads as no step at all.
  const struct {
    const char* saved;  // In SQL, as another program could write it.
    int resumed;
    bool damaged;
  } cases[] = {{"-1", 1, false},         {"0", 1, false},          {"-7", 23, true},   {"7", 5, false},
               {"11", 10, false},        {"13", 12, false},        {"14", 12, false},  {"99", 23, true},
               {"4294967319", 23, true},  // Cut to 32 bits it would be 23 as well, but with no word of damage.
               {"4294967301", 23, true},  // Cut, it would be 5.
               {"'12'", 12, false},      {"'拿取盒子'", 5, false}, {"'abc'", 1, true}, {"5.0", 1, true},
               {"x'05'", 1, true}};
  const RunSettings settings{.dataFolder = test::TempFolder()};
  for (const auto& [saved, resumed, damaged] : cases) {
    const JsonValue step = InOwnProcess([&] {
      test::WriteSaved(settings.dataFolder, "TUTORIAL_STEP", saved);
      Launch(settings);
      WaitUntil("the managers", [] { return bool(SceneObject::FindByName("Game_Manager_SingletonObj_Root")); });
      WaitUntil("the step to be read", [] { return TutorialManager::Instance()->InTutorialState(); });
      Expect(LoggedErrors().size() == (damaged ? 1 : 0), "damage, and only damage, is reported");
      ForgetLoggedErrors();
      return store::GetInt("TUTORIAL_STEP");
    });
    EXPECT_EQ(step.AsInteger(), resumed) << saved;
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
