// Random touches and keys over many short runs, some of which end without warning. A day must still be playable after.

#include <random>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "npc/NpcManager.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Crowding.h"
#include "playtest/player/LateShop.h"
#include "playtest/player/Learning.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Shopkeeping.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/items/BaseItem.h"
#include "ui/framework/UIManager.h"

namespace playtest {
namespace {

using namespace engine;

// It has dice of its own, so that what it does never depends on what the game draws.
class Monkey {
 public:
  explicit Monkey(int64_t seed) : dice(seed) {}

  float Between(float least, float most) { return std::uniform_real_distribution(least, most)(dice); }
  bool Chance(float chance) { return Between(0, 1) < chance; }

  void PlayFor(float seconds) {
    // The time is looked at only between acts, so the last act and the wait after it may run past
    // the end.
    for (const double end = time::RealNow() + seconds; time::RealNow() < end;) {
      Act();
      if (Chance(0.4f)) Wait(Between(0, 1.5f));
    }
  }

 private:
  // The count must not be zero, as it is the divisor.
  size_t Index(size_t count) { return dice() % count; }
  Vec2 AnyPoint() { return Vec2(platform::ScreenSize()) * Vec2{Between(0, 1), Between(0, 1)}; }

  // Ten equal chances: one each for a blind tap, a drag, a key and two fingers at once, two for
  // going to an item or box, and the remaining four for tapping a button.
  void Act() {
    switch (Index(10)) {
      case 0: return TapAt(AnyPoint());
      case 1: return Drag(AnyPoint(), AnyPoint(), Between(0.05f, 0.6f));
      // Draws from the keys numbered below Other, so Other itself is never pressed.
      case 2: return PressKey(static_cast<input::Key>(Index(static_cast<size_t>(input::Key::Other))), Between(0, 1));
      case 3: return HoldOneAndTapAnother();
      case 4:
      case 5: return HandleSomething();
      default: return TapAt(AnyButton());
    }
  }

  // Blind taps alone would seldom get past the first screen.
  Vec2 AnyButton() {
    SceneObject& canvas = UIManager::Instance()->MainCanvas()->Object();
    std::vector<Handle<SceneObject>> controls;
    for (const auto& button : canvas.GetComponentsInChildren<Button>()) controls.emplace_back(button->Object());
    for (const auto& toggle : canvas.GetComponentsInChildren<Toggle>()) controls.emplace_back(toggle->Object());
    // Three more entries make the function button likelier to come first after the shuffle.
    if (IsShown(Control::Function)) controls.insert(controls.end(), 3, ObjectOf(Control::Function));
    std::ranges::shuffle(controls, dice);
    for (const auto& control : controls) {
      if (const auto point = ReachablePoint(*control)) return *point;
    }
    return AnyPoint();
  }

  void HoldOneAndTapAnother() {
    // The finger stays down until the function returns, so the second tap lands while the first
    // button is still held.
    const Finger held(AnyButton());
    Wait(Between(0, 2));
    TapAt(AnyButton());
  }

  void HandleSomething() {
    // TryGoTo would wait for the controls to come back, so without them a button is tapped
    // instead.
    if (!HasControls()) return TapAt(AnyButton());
    const auto items = ShopManager::instance->Object().GetComponentsInChildren<BaseItem>();
    const auto& boxes = BoxManager::Instance()->Boxes();
    Handle<Component> item = items[Index(items.size())];
    // The list of boxes may be empty, and that is checked before an index is drawn from it.
    if (!boxes.empty() && Chance(0.3f)) item = boxes[Index(boxes.size())];
    whileControlsAreAway = [this] { TapAt(AnyButton()); };
    try {
      if (!TryGoTo(item)) return;
      Chance(0.5f) ? Tap(Control::Function) : LongPressFunction();
    } catch (const Failure&) {
      // Not getting there is no fault of the game's.
    }
  }

  std::mt19937_64 dice;
};

void PlayOneDay(const RunSettings& settings, JsonObject& report) {
  StartGame(settings);
  const CrowdWatch crowd(report);
  // Read before anything is played, so it shows how many customers were there at the start.
  report["customers_at_last_start"] = NpcManager::instance->Customers().size();
  FollowTutorialUntil(E_TutorialState::引导完成);
  CloseComputer();
  LeaveCounter();
  OpenShop();
  if (!ShopManager::isOpen) {  // It was night already.
    StartNextDay();
    OpenShop();
  }
  WorkUntilClosing();
  StartNextDay();
  QuitGame();
}

// An odd seed begins with a new game, an even one with the late shop.
void PlayAtRandom(const Options& options, JsonObject& report) {
  Monkey planner(options.run.seed);
  const auto prepareSave = [&] {
    // Passed to every start, but it prepares the late shop only while the save has no tutorial
    // step, so later runs go on from what earlier ones left.
    if (options.run.seed % 2 == 0 && !store::Has("TUTORIAL_STEP")) PrepareLateShop();
  };
  RunSettings settings = options.run;
  int runs = 0;
  // Counts down the planned seconds of play; the last run is not cut short to fit. Inside the
  // loop, runs is the number of runs finished before this one.
  for (float left = static_cast<float>(options.minutes) * 60; left > 0; report["runs"] = ++runs) {
    // A fifth of the runs last under three seconds, and so end soon after the start.
    const float seconds = planner.Chance(0.2f) ? planner.Between(0, 3) : planner.Between(20, 180);
    const bool quitsProperly = planner.Chance(0.5f);
    // Each run gets dice of its own that can be repeated: seed 7 plays its third run with 7002.
    settings.seed = options.run.seed * 1000 + runs;
    // What the run writes into its variables stays in its own process, so the crowd figures go in
    // as a copy, come back as the result and are merged into the report below.
    const JsonValue figures = InOwnProcess([&] {
      habits.clearsTheWay = false;  // What it strews about is for the day after to deal with.
      StartGame(settings, prepareSave);
      JsonObject crowding = CrowdWatch::Figures(report);
      {
        // The inner braces end the watch before the figures it was given are moved into the
        // result.
        const CrowdWatch crowd(crowding);
        Monkey(settings.seed).PlayFor(seconds);
        Shot(fmt::format("monkey{}", runs));
        if (quitsProperly) QuitGame();
      }
      return JsonValue(std::move(crowding));
    });
    for (const auto& [key, value] : figures.AsObject()) report[key] = value;
    left -= seconds;
    // The clock only moves forward: by the length of the run plus a minute, or in three of ten
    // cases plus up to 200,000 seconds, a little over two days.
    settings.now += static_cast<int64_t>(seconds + (planner.Chance(0.3f) ? planner.Between(0, 200'000) : 60));
  }
  // Goes on with the folder and clock that the random runs left behind, so the day is played on
  // their save.
  PlayOneDay(settings, report);
}

PLAYTEST_SCENARIO("monkey", PlayAtRandom);

}  // namespace
}  // namespace playtest
