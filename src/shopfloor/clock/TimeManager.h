#pragma once

#include <string>

#include "engine/core/WallClock.h"
#include "engine/text/JsonValue.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"

// The shop's clock and the player's calendar. A shop day starts at 09:00 when the sign is opened, runs to 21:00 in 150
// seconds, and waits there for NextDay. The clock counts units, GameDefine::OneDayTime to a day, from 00:00 of day 0.
class TimeManager : public EngineSingleton<TimeManager>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;

  // The shop's clock

  int GameDay() const;
  // The time of day, 0 to 86,399.
  int GameSeconds() const;
  int HoursBy24() const { return GameSeconds() / engine::secondsPerHour; }
  int Minutes() const { return GameSeconds() / engine::secondsPerMinute % 60; }
  // "09,AM" or "01,PM".
  std::string Hours() const;
  float PassedGameTime() const { return static_cast<float>(passedGameTime); }
  static int HoursToSecondsByGameDefineDayTime(int hours);

  // The day is running; the day is over. Neither holds before the shop has opened.
  bool IsDaylight() const { return oneDayStart; }
  bool IsNight() const { return oneDayEnd; }
  void DayStart();
  void NextDay();

  bool IsPause() const { return isPause; }
  void SetPause(bool pause) { isPause = pause; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }
  // The frame's time, or 0 while paused.
  float DeltaTime() const;
  // What the frame takes off a hired worker's time: nothing unless the day is running.
  float WorkTime() const;

  // The player's calendar

  // The local calendar days on which the game was entered, counted from 0.
  int PlayDays() const { return playDays; }
  bool FirstTimeEnterGameToday() const { return firstTimeEnterGameToday; }
  // "05:09:30"
  static std::string GetTimeUntilLocalFourAM();
  // Unix seconds; now, when there was no earlier run.
  static int64_t LastQuitTime();

  // Sends an analytics event with "game_day" and "life_day" after its own items.
  void ReportWithDays(const std::string& eventName, engine::JsonObject items) const;

 private:
  void OnUpdate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override { OnBackground(true); }

  void LoadTime();
  void SaveTime();
  void CheckFirstEnterGameOnThisDay();
  void ScheduleDailyTaskReset();
  void ResetDailyTasks();
  void CountOnlineTime();
  void EndDay();
  engine::Routine WaitEnterTheGame();
  float Daylight() const;
  static void SetAmbientLightIntensity(float intensity);

  // A float would stop taking up a frame's time after some hundreds of days.
  double passedGameTime = 0;
  bool isPause = false;
  bool oneDayStart = false;
  bool oneDayEnd = false;
  bool firstTimeEnterGameToday = false;
  int playDays = 0;
  float timeScale = 1;
  float onlineTimer = 0;
};
