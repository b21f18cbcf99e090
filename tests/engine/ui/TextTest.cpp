/*
 * Checks the text component: its string follows key, arguments and language, an unknown key is
 * reported, and FindTextFaults lists texts that do not fit or lack a glyph.
 */
#include "engine/text/StringTables.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFaults.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, FollowsItsArgumentsAndTheLanguageUntilItIsGivenAPlainText) {
  test::WriteAsset("Strings/Own/days.strings.yaml", "day: {en: 'Day {0} of {all}', zh: '第{0}天，共{all}天'}");
  Text& text = *test::Make("{Rect: {}, Text: {key: day, table: Own}}").GetComponent<Text>();
  text.SetArguments({3, Named("all", 5)});
  EXPECT_EQ(text.GetText(), "Day 3 of 5");
  // Replaces one named argument and keeps the 3. The language change then has to format the new
  // template with the arguments held so far.
  text.SetArgument("all", 7);
  strings::SelectLanguage("zh");
  EXPECT_EQ(text.GetText(), "第3天，共7天");

  // A plain text ends the tie to the key, so the language change below must not bring the day
  // back.
  text.SetText("Closed");
  strings::SelectLanguage("en");
  EXPECT_EQ(text.GetText(), "Closed");
}

TEST(Text, AnUnknownKeyFailsATemplateAndIsLoggedOnceFromCode) {
  // A template fails when it is loaded, with the line of the Text entry in the message.
  EXPECT_THAT([] { test::Make("Rect: {}\nText: {key: no.such}"); },
              testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(":2"), HasSubstr("no.such"))));

  Text& text = *test::Make("{Rect: {}, Text: {}}").GetComponent<Text>();
  text.SetKey("no.such");
  // From code the key itself is shown instead of an exception. Reading the text and then measuring
  // it must leave one logged error, not two.
  EXPECT_EQ(text.GetText(), "no.such");
  text.PreferredWidth();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("no.such")));
}

TEST(Text, FaultsAreListedForWhatIsOnShow) {
  test::Make(R"(
Canvas: {}
children:
  - {name: Shrunk, Rect: {size: [160, 40]}, Text: {text: Supermarket}}
  - {name: Tight, Rect: {size: [60, 40]}, Text: {text: Supermarket}}
  - {name: Hidden, active: false, Rect: {size: 1}, Text: {text: Supermarket}}
  - {name: Strange, Rect: {}, Text: {text: 𓀀}})");
  // Shrunk is not listed, because it fits at a smaller scale, and neither is Hidden, because it is
  // inactive, although its box of 1 could not hold the word.
  EXPECT_THAT(FindTextFaults(), ElementsAre(HasSubstr("Tight"), AllOf(HasSubstr("Strange"), HasSubstr("U+13000"))));
}

}  // namespace
}  // namespace engine
