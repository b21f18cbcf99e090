#include "engine/ui/Image.h"
#include "engine/ui/input/Seeing.h"
#include "shopfloor/Shop.h"
#include "support/Touches.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

// A screen that comes in, a control on it, and what shows that the control was used.
struct Entrance {
  E_UiId screen;
  const char* control;
  std::function<bool()> used = [screen = screen] { return !ShownScreen(screen); };
};

// Taps where the control is drawn, in every frame of the screen's entrance and of the moment after it in which a person
// sees it, as an impatient player does. None counts; the first tap after them does.
TEST(ScreenEntrances, LetNoControlHearATapUntilTheScreenHasComeIn) {
  EnterShop([] { store::Delete("HAS_FINISH_FEEDBACK"); });
  AnswerPopups();
  const Entrance entrances[] = {
      {E_UiId::FeedbackUs, "Star2", [] { return FindShown("Star0/Image")->GetComponent<Image>()->GetColor().a > 0; }},
      {E_UiId::LevelUp, "ok.btn"},    // Pops up, as the rating does.
      {E_UiId::Setting, "返回.btn"},  // A card that drops in.
      {E_UiId::AchiMission, "close.btn"},
      {E_UiId::SetValue, "Close"},
      {E_UiId::PushRequest, "cancel_btn"},
      {E_UiId::SurpriseReward, "获取按钮"},
      {E_UiId::Shop, "Back.btn"},  // Pages that slide in.
  };
  for (const Entrance& entrance : entrances) {
    SCOPED_TRACE(EnumName(entrance.screen));
    UIManager::Instance()->ShowUI(entrance.screen);
    const BaseUI& screen = *UIManager::Instance()->TryGetUIScript(entrance.screen);
    const auto control = [&] { return FindShown(entrance.control, screen.Object()); };
    int taps = 0;
    for (; control() && !pointers::HasBeenSeen(*control()) && !entrance.used(); ++taps) {
      const Vec2 point = PointOn(*control());
      Press(point);
      Release(point);
    }
    EXPECT_GE(taps, 3) << "an entrance too short to tap into, or a tap that counted";
    Step();
    const bool heardTheBurst = entrance.used();
    EXPECT_FALSE(heardTheBurst);
    if (!heardTheBurst) {
      Tap(*control());
      EXPECT_TRUE(entrance.used());
    }
    UIManager::Instance()->HideSingleUI(entrance.screen);
    AnswerPopups();
  }
}

}  // namespace
