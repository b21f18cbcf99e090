/*
 * Answers the screens that open by themselves, by a table that pairs each with the button to tap.
 * AnswerPopup makes one pass over the table and taps at most one button; AnswerPopups repeats it
 * until a pass finds none of those screens shown. AnswerPopupsAsTheyCome installs the same pass as
 * the hook for when the controls are away. The shared habits decide the price markup and whether
 * videos are watched.
 */
#include "playtest/player/Popups.h"

#include "engine/ui/widgets/Slider.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Gifts.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "ui/framework/UIManager.h"

namespace playtest {

using namespace engine;

namespace {

struct Answer {
  E_UiId screen;
  const char* button;
  const char* videoButton = nullptr;
};

// The order matters: of several screens on show, the first whose button is still and reachable is
// answered.
constexpr Answer answers[] = {
    {E_UiId::SetValue, "OK.btn"},
    {E_UiId::LevelUp, "ok.btn"},
    {E_UiId::SurpriseReward, "获取按钮"},
    {E_UiId::TempHireCashier, "give_up_btn", "ad_icon_logo"},
    {E_UiId::FeedbackUs, "notok.btn"},
    {E_UiId::Notice, "no_btn"},
    {E_UiId::TempRemoveAD, "关闭.btn", "观看.btn"},
    {E_UiId::ProfitActivityIntroduction, "join.btn"},
    {E_UiId::SetPlayerName, "all.ok.btn"},
    {E_UiId::ProfitActivity, "back.btn"},
    {E_UiId::OfflineReward, "get.btn", "double.btn"},
    {E_UiId::SevenDayCheckIn, "back.btn"},
    {E_UiId::HireWorker, "close.btn"},  // A worker who was in the way of a tap, unless the player meant to hire.
    {E_UiId::DailyCounter, "Start_new_day.btn", "getMoreProfit.btn"},
};

void ChoosePrice(SceneObject& screen) {
  constexpr float lowestShare = 0.4f;  // The slider starts at this share of the purchase price.
  Slider& slider = *FindShown("Prices.Slider", screen)->GetComponent<Slider>();
  // Dividing the minimum by its share gives back the purchase price. With a minimum of 2 the price
  // is 5, and a markup of 2 sets the slider to 10.
  Slide(slider, slider.MinValue() / lowestShare * habits.markup);
}

// Compares the button's place across one frame, so each call with a reachable button advances the
// game. A shift of 2 pixels or more counts as still moving.
bool IsStillAndReachable(Handle<SceneObject> button) {
  const auto before = button ? ReachablePoint(*button) : std::nullopt;
  if (!before) return false;
  Step();
  const auto now = ReachablePoint(*button);
  return now && glm::distance(*now, *before) < 2;
}

}  // namespace

Handle<SceneObject> ShownScreen(E_UiId id) {
  UIManager& screens = *UIManager::Instance();
  if (!screens.SomeUIOnShow(id)) return nullptr;
  SceneObject& screen = screens.TryGetUIScript(id)->Object();
  return screen.IsActiveInHierarchy() ? &screen : nullptr;
}

bool AnyPopupShown() {
  return std::ranges::any_of(answers, [](const Answer& answer) {
    return answer.screen != E_UiId::DailyCounter && ShownScreen(answer.screen);
  });
}

bool AnswerPopup() {
  bool anyShown = false;
  for (const auto& [id, button, videoButton] : answers) {
    const Handle<SceneObject> screen = ShownScreen(id);
    if (!screen) continue;
    // Set before the button is tested, so that a screen still sliding in keeps AnswerPopups
    // waiting.
    anyShown = true;
    // One that is covered by another, or still on its way in, has its turn later.
    if (!IsStillAndReachable(FindShown(button, screen))) continue;
    if (id == E_UiId::SevenDayCheckIn) {
      CheckIn();
      break;
    }
    if (id == E_UiId::SetValue) ChoosePrice(*screen);
    if (id == E_UiId::HireWorker) Count(Retry::HiringScreen, Cause::Person);
    // Without a video button on show, the plain button is tapped instead.
    const auto video = habits.watchesVideos && videoButton ? FindShown(videoButton, screen) : nullptr;
    if (const auto point = ReachablePoint(video ? *video : *FindShown(button, screen))) TapAt(*point);
    // One answer per call, as a tap may change which screens are shown.
    break;
  }
  return anyShown;
}

void AnswerPopups() {
  WaitUntil("the popups to close", [] { return !AnswerPopup(); });
}

void AnswerPopupsAsTheyCome() {
  whileControlsAreAway = [] { AnswerPopup(); };
}

}  // namespace playtest
