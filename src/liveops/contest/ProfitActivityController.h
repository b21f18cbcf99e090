#pragma once

#include <optional>

#include "liveops/activities/BaseActivity.h"
#include "liveops/contest/ProfitActivityData.h"

struct InfoData;

// The profit contest: the money that the player makes, ranked against rivals who gain at the end of each shop day. The
// rank decides the prize, how long the next contest keeps the player waiting, and how strong its rivals are.
//
// Reach it through ActivityMgr. The copy among the managers is never initialised and does nothing.
class ProfitActivityController : public BaseActivity {
 public:
  using Contestants = std::vector<ProfitActivityPlayerInfo>;

  static constexpr std::string_view SAVE_KEY = "PROFIT_ACTIVITY_PLAYER_INFO";
  static constexpr int Max_Player_Count = 100;
  static constexpr int ActivityDurationInSeconds = 5400;
  static constexpr int ActivityDurationInGameDay = 6;

  bool Initialize() override;
  // Begins a contest or takes up the saved one. The first time, it only asks for the player's name.
  bool StartActivity() override;
  bool EndActivity() override;

  // Also starts the contest.
  void SetPlayerInfo(std::string playerName, std::string playerLogo);

  // The player first, then the rivals.
  const Contestants& AllPlayerInfo() const;
  // By rank. The player wins a tie.
  Contestants GetSortedPlayerInfoList() const;
  // From 1. Throws while the player has no entry.
  int GetPlayerRank() const;
  // In seconds; -1 when no contest is running.
  float GetRemainingTimeFormatted() const;

  // Both throw for a rank below 1.
  static int GetSleepSecondsBasedOnRank(int rank);
  static bool GetReward(int rank, int& cash, int& energy);

 private:
  // 0: running (bool). 1: the seconds left (float). 2: the player's rank (int). 3: the player's profit (float).
  Value DataAt(int index, Value defaultValue) override;

  static bool HasItsDayCome();
  // Whether play can have left a contest so.
  static bool IsReachable(const ProfitActivityData& data);
  void Load();
  void Save() const;
  bool SleepIfCoolingDown();
  void StartActivityAfterSleep();
  void AdaptProfitTarget(int rank);
  static void PayReward(int rank);

  void AddProfitToPlayer(const InfoData& data);
  void OnNextDay(int endMark);

  void GenerateRivals();
  void RefreshAllFakePlayerProfit();
  float GenerateRandomDailyProfit(int rank) const;
  void SortFakePlayersByProfit();

  std::optional<ProfitActivityData> allData;  // Loaded at the first attempt to start.
  bool thisActivityOnSleep = false;
};
