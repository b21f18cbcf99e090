/*
 * Advances the shop clock each frame, saves it, and tracks on which real days the game is entered.
 * LoadDataAsync restores the state and sets hasInit, before which OnUpdate does nothing. DayStart
 * lets the clock run, EndDay stops it at closing time, and NextDay moves it to the following
 * morning, where it stands until DayStart is called again. Game time and real time are kept apart:
 * the first drives the light and the opening hours, the second the daily tasks and the count of
 * days played.
 */
#include "shopfloor/clock/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using GameDefine::OneDayTime;

ENGINE_COMPONENT(TimeManager);

namespace {

constexpr std::string_view clockKey = "GameTime";
constexpr std::string_view dayStateKey = "GameTimeState";
constexpr std::string_view LAST_ENTER_GAME_TIME_SAVE_KEY_NAME = "LAST_ENTER_TIME";
constexpr std::string_view QUIT_GAME_TIME_SAVE_KEY_NAME = "LAST_QUIT_TIME";
constexpr std::string_view PLAY_DAYS_SAVE_KEY_NAME = "PLAY_DAYS";

constexpr int openingHour = 9;
constexpr int duskHour = 18;
constexpr int darkOnEntryHour = 19;
constexpr int closingHour = 21;
constexpr int taskResetHour = 4;
constexpr float unitsPerSecond = 2;
constexpr float secondsPerOnlineMinute = 59;

constexpr Color dayAmbientColor{240 / 255.0f, 240 / 255.0f, 240 / 255.0f, 3};
constexpr Color nightAmbientColor{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 0};

// Aims at 04:00 today if that is still ahead, otherwise at 04:00 tomorrow. At 22:00 this gives 6
// hours, or 21,600 seconds. At 04:00 sharp it gives a whole day and not 0, so the reset does not
// set itself off again at once.
int SecondsUntilTaskReset() {
  const DateTime now = wallclock::LocalNow();
  const DateTime today = now.Date().AddSeconds(taskResetHour * secondsPerHour);
  return static_cast<int>((now < today ? today : today.AddDays(1)).Seconds() - now.Seconds());
}

}  // namespace

Routine TimeManager::LoadDataAsync() {
  // Loading comes before the repeated save, which would otherwise replace the stored clock with
  // the initial 0. hasInit is set last for the same reason, as OnBackground saves only once it is
  // true.
  LoadTime();
  ScheduleDailyTaskReset();
  CallRepeatedly("SaveTime", 0, 1, &TimeManager::SaveTime);
  hasInit = true;
  co_await NextFrame();
}

void TimeManager::LoadTime() {
  CheckFirstEnterGameOnThisDay();
  const auto firstMorning = static_cast<float>(HoursToSecondsByGameDefineDayTime(openingHour));
  const float saved = GameTool::GetFloatWithin(clockKey, firstMorning, reach::clock);
  // A clock below 1 counts as no clock at all, so a new game begins at 09:00 of day 0.
  passedGameTime = saved >= 1 ? saved : firstMorning;

  // Running and ended, as two words; never both.
  const auto state = GameTool::ReadSaved<std::pair<bool, bool>>(dayStateKey, [](std::string_view text) {
    // Only two readable words are accepted, and not two true ones. Anything else falls back to a
    // day that has neither started nor ended.
    const std::vector<std::string> words = Split(text, ',');
    const auto start = words.size() == 2 ? ParseBool(words[0]) : std::nullopt;
    const auto end = words.size() == 2 ? ParseBool(words[1]) : std::nullopt;
    return start && end && !(*start && *end) ? std::optional(std::pair(*start, *end)) : std::nullopt;
  });
  std::tie(oneDayStart, oneDayEnd) = state.value_or(std::pair(false, false));
  isPause = false;
  StartRoutine(WaitEnterTheGame());
}

void TimeManager::SaveTime() {
  GameTool::SetFloat(clockKey, PassedGameTime());
  // The order of the two words is the one that LoadTime reads back.
  GameTool::SetString(dayStateKey, GameTool::BoolText(oneDayStart) + ',' + GameTool::BoolText(oneDayEnd));
}

void TimeManager::OnBackground(bool inBackground) {
  if (!inBackground) return;
  // The time of leaving is written even while loading is unfinished, since it does not depend on
  // the loaded clock.
  GameTool::SetString(QUIT_GAME_TIME_SAVE_KEY_NAME, GameTool::GetCurrentUnixTimestampString());
  if (hasInit) SaveTime();
}

int TimeManager::GameDay() const { return static_cast<int>(passedGameTime) / OneDayTime; }

int TimeManager::GameSeconds() const {
  // Takes the part of the clock within the day and stretches it to 86,400 seconds. With 600 units
  // to a day, 225 units become 225 * 144 = 32,400 seconds, which is 09:00.
  return static_cast<int>(std::fmod(passedGameTime, OneDayTime) * (double{secondsPerDay} / OneDayTime));
}

std::string TimeManager::Hours() const {
  const int hour = HoursBy24();
  // Only hours above 12 are reduced, so noon reads "12,PM" and midnight "00,AM".
  return fmt::format("{:02},{}", hour > 12 ? hour - 12 : hour, hour < 12 ? "AM" : "PM");
}

int TimeManager::HoursToSecondsByGameDefineDayTime(int hours) { return hours * OneDayTime / 24; }

float TimeManager::DeltaTime() const { return isPause ? 0 : time::Delta(); }

// Unlike DeltaTime, this follows timeScale, and it depends on the day running and not on isPause.
float TimeManager::WorkTime() const { return oneDayStart ? time::Delta() * timeScale : 0; }

void TimeManager::OnUpdate() {
  if (!hasInit) return;
  // Comes before the checks on the day, so time online also counts while the shop is closed or
  // paused.
  CountOnlineTime();
  if (!oneDayStart) return;
  // Tested before the clock advances. EndDay clears oneDayStart, so it runs once for a day and the
  // clock then stays just past 21:00.
  if (HoursBy24() >= closingHour) return EndDay();
  if (isPause) return;
  passedGameTime += time::Delta() * timeScale * unitsPerSecond;
  SetAmbientLightIntensity(Daylight());
}

void TimeManager::DayStart() {
  if (oneDayStart) return;
  oneDayStart = true;
  oneDayEnd = false;
  // Saved at once, without waiting for the next save of the second, so that a sudden exit does not
  // lose the opening.
  SaveTime();
}

void TimeManager::EndDay() {
  GameTool::LogWarning(fmt::format("TM:时间到了一天结束了; 当前时间：{}", HoursBy24()));
  EventDispatcher::TriggerEvent(E_MessageType::OneTimeChange, 0);
  oneDayStart = false;
  oneDayEnd = true;
  SaveTime();
}

// Skips the rest of the night. With 600 units to a day, a clock at 1,725 is in day 2, and the next
// morning is 3 * 600 + 225 = 2,025. oneDayStart is left alone, so the new day does not begin to
// run here.
void TimeManager::NextDay() {
  // The last morning of all is the last, so that the save never holds a clock that its reader refuses.
  passedGameTime =
      std::min<float>((GameDay() + 1) * OneDayTime + HoursToSecondsByGameDefineDayTime(openingHour), reach::clock.most);
  SetAmbientLightIntensity(1);
  oneDayEnd = false;
  SaveTime();
  UIManager::Instance()->ShowUI(E_UiId::DailyCounter);
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::GameDay, 1);
  ReportWithDays("Game", {{"game_action", "end_day"}});
  GameTool::Log("时间管理：下一天");
}

Routine TimeManager::WaitEnterTheGame() {
  co_await Until([] { return bool(GameDefine::p_Control); });
  // The light set here lasts only while the clock stands. Once the day runs, OnUpdate replaces it
  // with Daylight in each frame.
  SetAmbientLightIntensity(HoursBy24() >= darkOnEntryHour ? 0 : 1);
}

float TimeManager::Daylight() const {
  // Negative before 18:00, which gives a value above 1 that the clamp brings back to full light.
  // At 19:30 it is 1.5, so the light is 1 - 1.5 / 3 = 0.5, and at 21:00 it reaches 0.
  const float sinceDusk = static_cast<float>(HoursBy24() - duskHour) + static_cast<float>(Minutes()) / 60;
  return Clamp01(1 - sinceDusk / (closingHour - duskHour));
}

void TimeManager::SetAmbientLightIntensity(float intensity) {
  lighting::SetAmbientColor(Lerp(nightAmbientColor, dayAmbientColor, intensity));
}

void TimeManager::CheckFirstEnterGameOnThisDay() {
  // A stamp that cannot be read gives way to the time of leaving, which is no earlier, and takes its place, so that
  // damage to it neither counts the day twice nor clears the day's tasks. Only a save that has none is entered for the
  // first time.
  std::optional<int64_t> lastEntry;
  if (GameTool::HasKey(LAST_ENTER_GAME_TIME_SAVE_KEY_NAME)) {
    lastEntry = GameTool::GetTimeStamp(LAST_ENTER_GAME_TIME_SAVE_KEY_NAME);
    if (!lastEntry) {
      lastEntry = LastQuitTime();
      GameTool::SetString(LAST_ENTER_GAME_TIME_SAVE_KEY_NAME, std::to_string(*lastEntry));
    }
  }
  // One a calendar day: three centuries of them is more than anyone plays.
  constexpr GameTool::Reach<int> everPlayed{0, 100'000};
  // The -1 stands for a save without a count, so that the increment below makes the first day 0. A
  // count of 7 becomes 8 on a new day and stays 7 when the game is entered again on the same day.
  playDays =
      GameTool::HasKey(PLAY_DAYS_SAVE_KEY_NAME) ? GameTool::GetIntWithin(PLAY_DAYS_SAVE_KEY_NAME, 0, everPlayed) : -1;
  firstTimeEnterGameToday = !lastEntry || GameTool::GetDaysDifferenceSigned(*lastEntry) < 0;
  if (firstTimeEnterGameToday) {
    GameTool::SetString(LAST_ENTER_GAME_TIME_SAVE_KEY_NAME, GameTool::GetCurrentUnixTimestampString());
    playDays = std::min(playDays + 1, everPlayed.most);
    GameTool::LogWarning("时间管理", "这是今天第一次进入游戏");
  }
  GameTool::SetInt(PLAY_DAYS_SAVE_KEY_NAME, playDays);
  TaskDataMgr::Initialize();
}

void TimeManager::CountOnlineTime() {
  onlineTimer += time::Delta();
  if (onlineTimer < secondsPerOnlineMinute) return;
  // Subtracting keeps the surplus, where setting 0 would lose a little each time. A timer at 59.02
  // goes on from 0.02.
  onlineTimer -= secondsPerOnlineMinute;
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::Online, 1);
}

void TimeManager::ScheduleDailyTaskReset() {
  CallLater("ResetDailyTasks", SecondsUntilTaskReset(), &TimeManager::ResetDailyTasks);
}

void TimeManager::ResetDailyTasks() {
  GameTool::LogWarning("时间管理：本地时间凌晨4点到了，重置每日任务");
  TaskDataMgr::ResetDailyTasks();
  // The delay is worked out afresh from the wall clock after each reset, so small delays do not
  // add up over the days.
  ScheduleDailyTaskReset();
}

std::string TimeManager::GetTimeUntilLocalFourAM() {
  // Treats the remaining seconds as a time of day in order to format them: 18,570 seconds read
  // "05:09:30".
  return DateTime::FromSeconds(SecondsUntilTaskReset()).Text("%H:%M:%S");
}

int64_t TimeManager::LastQuitTime() {
  return GameTool::GetTimeStamp(QUIT_GAME_TIME_SAVE_KEY_NAME).value_or(GameTool::GetCurrentUnixTimestamp());
}

void TimeManager::ReportWithDays(const std::string& eventName, JsonObject items) const {
  // The items are the function's own copy, so the caller's object stays as it was.
  items["game_day"] = GameDay();
  items["life_day"] = playDays;
  GameTool::SdkReport(eventName, items);
}
