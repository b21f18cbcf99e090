#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Touch.h"
#include "shopfloor/building/ActiveMark.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/SqlWrites.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;

const int64_t tenInTheMorning = RunSettings().now;

TimeManager& LoadClock(int64_t now = tenInTheMorning, const std::function<void()>& prepareSave = {}) {
  StartGame({.dataFolder = test::TempFolder(), .now = now}, prepareSave);
  return *TimeManager::Instance();
}

TEST(DayClock, ADayLastsAHundredAndFiftySecondsEvenLateInTheGame) {
  TimeManager& clock = LoadClock(tenInTheMorning, [] { store::SetFloat("GameTime", 2000 * 600 + 225); });
  int closings = 0;
  EventDispatcher::AddListener(E_MessageType::OneTimeChange, [&](int state) { closings += state == 0; });
  Wait(5);
  EXPECT_EQ(clock.Hours(), "09,AM") << "it stands until the shop opens";

  const double opened = time::Now();
  clock.DayStart();
  Wait(44);
  EXPECT_EQ(clock.Hours(), "12,PM");
  clock.SetPause(true);
  Wait(10);
  clock.SetPause(false);
  WaitUntil(
      "closing time", [&] { return clock.IsNight(); }, 200);
  EXPECT_NEAR(time::Now() - opened, 160, 0.1);
  Wait(5);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(store::GetString("GameTimeState"), "False,True");

  clock.NextDay();
  EXPECT_EQ(store::GetFloat("GameTime"), 2001 * 600 + 225);
  EXPECT_FALSE(clock.IsNight() || clock.IsDaylight());
}

TEST(DayClock, PlayDaysFollowTheCalendar) {
  test::TempFolder();  // Made here, so that every run shares it.
  const auto playDaysAt = [](int hoursLater) {
    return InOwnProcess([=] { return LoadClock(tenInTheMorning + hoursLater * secondsPerHour).PlayDays(); })
        .AsInteger();
  };
  EXPECT_EQ(playDaysAt(0), 0);
  EXPECT_EQ(playDaysAt(13), 0);
  EXPECT_EQ(playDaysAt(15), 1);
  EXPECT_EQ(playDaysAt(24 * 9), 2);
  EXPECT_EQ(playDaysAt(0), 2) << "a clock that was set back counts nothing";
}

// Damage to the stamp must neither count today again nor clear the day's tasks, and is told.
TEST(DayClock, ADamagedStampOfTheDaysFirstEntryGivesWayToTheLastQuit) {
  test::TempFolder();
  const auto visit = [](int hoursLater, const std::string& stamp) {
    return InOwnProcess([=] {
      TimeManager& clock = LoadClock(tenInTheMorning + hoursLater * secondsPerHour, [&] {
        if (store::Has("LAST_ENTER_TIME")) store::SetString("LAST_ENTER_TIME", stamp);
      });
      TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::CashCounter, 1);
      const JsonValue seen = JsonObject{{"days", clock.PlayDays()},
                                        {"sales", TaskDataMgr::GetTaskById(2)->currentCount},
                                        {"errors", LoggedErrors().size()}};
      ForgetLoggedErrors();
      QuitGame();
      return seen;
    });
  };
  EXPECT_EQ(visit(0, "")["days"].AsInteger(), 0);
  const JsonValue later = visit(1, "\xff;9,@{");
  EXPECT_EQ(later["days"].AsInteger(), 0);
  EXPECT_EQ(later["sales"].AsInteger(), 2) << "the day's tasks go on";
  EXPECT_EQ(later["errors"].AsInteger(), 1);
  const JsonValue nextDay = visit(24, "");
  EXPECT_EQ(nextDay["days"].AsInteger(), 1);
  EXPECT_EQ(nextDay["sales"].AsInteger(), 1);
  EXPECT_EQ(nextDay["errors"].AsInteger(), 1);
}

TEST(DayClock, DailyTasksStartAgainAtFourInTheMorning) {
  LoadClock(tenInTheMorning + 18 * secondsPerHour - 30);
  EXPECT_THAT(TimeManager::GetTimeUntilLocalFourAM(), testing::StartsWith("00:00:2"));
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::CashCounter, 3);
  const TaskData& daily = *TaskDataMgr::GetTaskById(2);
  Wait(20);
  EXPECT_EQ(daily.currentCount, 3);
  Wait(10);
  EXPECT_EQ(daily.currentCount, 0);
  EXPECT_EQ(TaskDataMgr::GetTaskById(102)->currentCount, 3) << "achievements go on";
}

TEST(DayClock, ADamagedStateStartsTheDayAfresh) {
  const TimeManager& clock = LoadClock(tenInTheMorning, [] {
    store::SetString("GameTime", "noon");
    store::SetString("GameTimeState", "True");
    store::SetString("LAST_ENTER_TIME", "yesterday");
  });
  EXPECT_EQ(clock.PassedGameTime(), 225);
  EXPECT_FALSE(clock.IsDaylight());
  EXPECT_THAT(test::TakeErrors(),
              testing::UnorderedElementsAre(testing::StartsWith("GameTime holds the text \"noon\""),
                                            testing::StartsWith("GameTimeState holds the text \"True\""),
                                            testing::StartsWith("LAST_ENTER_TIME holds the text")));
}

// The clock is a saved number like any other: beyond its reach, or of a kind that it is never saved as, it is damage,
// and the day begins at the first morning.
TEST(DayClock, AClockThatNoPlayReachesIsDamage) {
  const struct {
    const char* saved;  // In SQL, as another program could write it.
    float clock;
    bool damaged;
  } cases[] = {{"1425.0", 1425, false}, {"0.5", 225, false}, {"-1.0", 225, true}, {"1e18", 225, true},
               {"9e999", 225, true},    {"'x'", 225, true},  {"1425", 225, true}};
  test::TempFolder();
  for (const auto& [saved, clock, damaged] : cases) {
    const JsonValue read = InOwnProcess([&] {
      test::WriteSaved(test::TempFolder(), "GameTime", saved);
      const float loaded = LoadClock().PassedGameTime();
      const auto errors = static_cast<int>(LoggedErrors().size());
      ForgetLoggedErrors();
      return JsonArray{loaded, errors};
    });
    EXPECT_EQ(read.AsArray()[0].AsNumber(), clock) << saved;
    EXPECT_EQ(read.AsArray()[1].AsInteger(), damaged ? 1 : 0) << saved;
  }
}

// A sound game never refuses Next day once the day is over, so trying again would only hide the game's fault.
TEST(ScriptedPlayer, NamesARefusedNextDayTheGamesFault) {
  StartGame({.dataFolder = test::TempFolder()}, [] {
    PrepareFreePlay();
    store::SetFloat("GameTime", 526);
    store::SetString("GameTimeState", "False,True");
  });
  AnswerPopupsAsTheyCome();
  WaitUntil("the night", IsDayOver);
  FindShown("下一天.btn")->GetComponent<Button>()->SetInteractable(false);
  try {
    StartNextDay();
    ADD_FAILURE() << "the refusal passed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::Stuck) << failure.what();
  }
  EXPECT_EQ(CountOf(Retry::NextDay), 0);
}

// The sign is tapped again only when something came over the tap before: here a screen that opened by itself. A sign
// that shuts again with nothing in the way is a game that refused what a sound one never refuses.
TEST(DayClock, TheSignIsTappedAgainOnlyWhenSomethingCameOverTheTapBefore) {
  StartGame({.dataFolder = test::TempFolder()}, [] { PrepareFreePlay(); });
  AnswerPopupsAsTheyCome();
  ActiveMark& sign = *ShopManager::instance->Object().GetComponentInChildren<ActiveMark>();
  int refusals = 0;
  const FrameWatch refuse([&] {
    if (!ShopManager::isOpen) return;
    sign.SwitchActiveState(false);
    if (refusals++ == 0) UIManager::Instance()->ShowUI(E_UiId::LevelUp);
  });
  try {
    OpenShop();
    ADD_FAILURE() << "the refusal passed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::Stuck) << failure.what();
  }
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(RetriesReport()["step"].ToText(), R"({"screen":1,"person":0,"rack":0,"box":0})");
}

}  // namespace
