/*
 * Starts the game in a given language and checks that item name listeners get the name on
 * registering and again after each change of language, until they are removed or their owner dies.
 */
#include "foundation/config/ItemData.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/saves/SavedValues.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Label : engine::Tracked {
  void Show(const std::string& text) { shown.push_back(text); }
  std::vector<std::string> shown;
};

void StartIn(const char* language) {
  playtest::StartGame({.dataFolder = test::TempFolder()}, [=] { GameTool::SetString("USE_LANGUAGE_NAME", language); });
}

}  // namespace

TEST(Localization, ListenersFollowTheLanguageWhileTheyListen) {
  StartIn("简体中文");
  Label stays, leaves;
  auto dies = std::make_unique<Label>();
  // Called at once with the Chinese name. Its owner is gone before the switch to English, so a
  // later call would fail the comparison.
  ItemData::AddItemStringListener(0, {dies.get(), [](const std::string& name) { EXPECT_EQ(name, "苹果"); }});
  for (Label* label : {&leaves, &stays}) ItemData::AddItemStringListener(0, {label, &Label::Show});
  dies.reset();

  LocalizationManager::Instance()->NextLocale();
  EXPECT_EQ(GameTool::GetString("USE_LANGUAGE_NAME"), "English");
  // Removed between the two switches, so leaves misses the return to Chinese.
  ItemData::RemoveItemNameCallBack(0, {&leaves, &Label::Show});
  LocalizationManager::Instance()->LastLocale();
  EXPECT_THAT(stays.shown, ElementsAre("苹果", "Apple", "苹果"));
  EXPECT_THAT(leaves.shown, ElementsAre("苹果", "Apple"));
}

TEST(Localization, AnUnknownLanguageOrKeyIsReportedAndSurvived) {
  StartIn("Atlantean");
  // The fallback is also saved over the unknown name.
  EXPECT_EQ(GameTool::GetString("USE_LANGUAGE_NAME"), "English");
  EXPECT_EQ(LocalizationManager::Instance()->GetGameString("item_0"), "");
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(HasSubstr("读取存档【Atlantean】"), HasSubstr("[item_0] 在表 [GameStringTable]")));
}
