#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "liveops/activities/BaseActivity.h"
#include "liveops/wheel/PrizeWheelActivityData.h"

// The prize wheel. Each of its five levels has a pool of eight prizes with as many draws in all as the level has spins,
// so a level always pays its whole pool and only the order is chance. The level also sets the offline income. Every
// change is saved at once.
class PrizeWheelActivityController : public BaseActivity {
 public:
  using Pool = PrizeWheelActivityData::Pool;

  static constexpr std::string_view SAVE_PRIZE_WHEEL_DATA_KEY_NAME = "PRIZE_WHEEL_ACTIVITY_DATA";
  static constexpr int noSector = -1;

  static std::vector<Pool> DefaultRewardPool();

  bool Initialize() override;
  bool CheckCanStartActivity() override { return true; }
  // Starts over with a fresh record.
  bool StartActivity() override;
  bool ContinuingActivities();

  // Never 0: the first read raises a fresh record to level 1.
  int ActivityLevel();

  // Spinning

  int MaxSpinCount() const { return PrizeWheelActivityData::spinsPerLevel * currentData.wheel_level; }
  int RestCount() const { return currentData.has_spin_count; }
  // The energy that a paid spin costs.
  int NeedSanCount() const { return 2 * currentData.wheel_level; }
  // Null when the record is damaged.
  const Pool* CurrentRewardPool() { return currentData.RewardPoolListOnCurrentLevel(); }
  // Once for each UTC date.
  bool CanFreeSpin() const;
  // Charges, draws and pays at once, and answers the sector. A refusal changes nothing and answers noSector.
  int SpinWheel(bool isFree);
  int DrawReward();
  void GetReward(WheelPrize rewardType, int rewardCount);
  // Also orders that rack. -1 when there is none of the kind.
  int GetRandomShelfId(bool isSingle);

  // Upgrading

  // Each condition in the player's language, and whether it is met.
  engine::OrderedMap<std::string, bool> GetWheelUpgradeConditions() const;
  bool CheckWheelCanUpGrade() const;
  // Spins that are left over are dropped.
  bool WheelUpGrade();

  // The offline income, which is paid once in a run

  // The seconds of absence that count.
  int64_t OfflineTime() const;
  int CalculateOfflineReward() const;
  bool ClaimOfflineReward(bool doubleGet);

 private:
  void OnQuit() override;

  engine::Routine SetPrizeWheelModel(bool show);
  // Logs why there is none.
  Pool AvailableRewards();
  void Save() const;
  static void MyLog(std::string_view message, LogLevel level = LogLevel::Info);

  PrizeWheelActivityData currentData;
  bool needRecordQuitTime = false;  // Without it, an unclaimed absence goes on counting in the next run.
  bool hasGetOffLineReward = false;
};
