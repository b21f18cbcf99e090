#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/HitTest.h"
#include "sdk/toast/SdkToast.h"
#include "sdk/toast/ToastGUI.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace Vemlo;

engine::SceneObject& Piece(std::string_view name) { return *ToastGUI::Instance().Object().FindChild(name); }

TEST(Toast, ANewOneReplacesTheOldAndLastsItsWholeDurationInRealTime) {
  engine::time::SetScale(0);
  EXPECT_EQ(SdkToast::Toast("first", true, 2), 1);
  test::RunSeconds(1);
  EXPECT_EQ(SdkToast::Toast("second", true, 2), 2);
  test::RunSeconds(1.9f);
  EXPECT_TRUE(ToastGUI::Instance().IsPlaying());
  EXPECT_EQ(Piece("Label").GetComponent<engine::Text>()->GetText(), "second");
  EXPECT_FALSE(engine::pointers::HitAt(engine::platform::ScreenSize() / 2));
  test::RunSeconds(0.2f);
  EXPECT_FALSE(ToastGUI::Instance().IsPlaying());
}

TEST(Toast, TheBandFollowsTheScreenAndTheTextShrinksToFitIt) {
  const auto fontSizeOf = [](const std::string& text) {
    SdkToast::Toast(text, false, 5);
    return Piece("Label").GetComponent<engine::Text>()->FontSize();
  };
  engine::platform::SetScreenSize({1080, 1920});
  EXPECT_EQ(fontSizeOf("好"), 118);
  EXPECT_EQ(fontSizeOf("一二三四五六七八九十"), 64);
  EXPECT_EQ(fontSizeOf(std::string(200, 'w')), 24);

  for (const auto& [screen, band] : {std::pair(1080, 864), {720, 600}, {3000, 1920}}) {
    engine::platform::SetScreenSize({screen, 720});
    test::RunFrames();
    const auto corners = Piece("Band").GetRect()->WorldCorners();
    EXPECT_NEAR(corners[0].x, (screen - band) / 2, 0.01) << screen;
    EXPECT_NEAR(corners[2].x, (screen + band) / 2, 0.01) << screen;
  }
}

}  // namespace
