/*
 * Runs three text tweens side by side and samples them four times in one simulated second.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace engine {
namespace {

TEST(UiTweensTest, TypingCutsNoCharacterAndNoTagAndAFadeHoldsOverAnEarlierColour) {
  Text& text = *test::Make("{Rect: {}, Text: {color: '#FF0000'}}").GetComponent<Text>();
  tween::TypeIn(text, "<b>小明</b><<color=#00FF00>3</color>", 1).Eased(Ease::Linear);
  tween::ColorTo(text, Color(), 2).Eased(Ease::Linear);
  tween::FadeTo(text, 0, 1.5f).Eased(Ease::Linear);
  for (const char* shown : {"<b>小", "<b>小明", "<b>小明</b><", "<b>小明</b><<color=#00FF00>3</color>"}) {
    test::RunSeconds(0.25f, 0.25f);
    EXPECT_EQ(text.GetText(), shown);
  }
  // After 1 s the two-second change from red to white is half done, and alpha has lost 1/1.5,
  // leaving 1/3.
  EXPECT_THAT(text.GetColor().ToVec4(), test::IsNear(Vec4(1, 0.5f, 0.5f, 1 / 3.0f), 1e-5f));
}

}  // namespace
}  // namespace engine
