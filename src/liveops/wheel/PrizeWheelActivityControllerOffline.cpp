/*
 * Turns the time since last_quit_time into cash, at a rate and up to a limit set by the wheel's
 * level. A claim pays it, moves last_quit_time to now and lets OnQuit record later times.
 */
#include "engine/core/WallClock.h"
#include "foundation/GameTool.h"
#include "foundation/player/DataManager.h"
#include "liveops/wheel/PrizeWheelActivityController.h"

using namespace engine;

namespace {

struct OfflineRate {
  int longestHours = 0;
  float cashPerMinute = 0;
};

// A level outside 1 to 5 gets a zero rate, and so earns nothing.
OfflineRate RateAt(int level) {
  constexpr OfflineRate rates[] = {{2, 0.5f}, {3, 1}, {4, 1.5f}, {6, 2}, {8, 3}};
  return level >= 1 && level <= std::ssize(rates) ? rates[level - 1] : OfflineRate{};
}

}  // namespace

int64_t PrizeWheelActivityController::OfflineTime() const {
  return std::min(GameTool::GetElapsedTimeInSeconds(currentData.last_quit_time),
                  RateAt(currentData.wheel_level).longestHours * secondsPerHour);
}

// Three hours away at level 1 count as two, so 120 minutes at 0.5 pay 60. Fractions are dropped:
// 90 seconds there come to 0.75 and pay 0.
int PrizeWheelActivityController::CalculateOfflineReward() const {
  if (hasGetOffLineReward) return 0;
  const float minutes = static_cast<float>(OfflineTime()) / secondsPerMinute;
  return static_cast<int>(minutes * RateAt(currentData.wheel_level).cashPerMinute);
}

bool PrizeWheelActivityController::ClaimOfflineReward(bool doubleGet) {
  const int cash = CalculateOfflineReward() * (doubleGet ? 2 : 1);
  if (cash <= 0) return false;
  // This flag lasts only for the run; the saved quit time keeps the next run from paying the same
  // absence.
  hasGetOffLineReward = true;
  DataManager::AddMoney(static_cast<float>(cash), "offline_reward");
  currentData.last_quit_time = GameTool::GetCurrentUnixTimestamp();
  Save();
  MyLog(fmt::format("已领取离线奖励：{}现金", cash));
  needRecordQuitTime = true;
  return true;
}

void PrizeWheelActivityController::OnQuit() {
  const int64_t now = GameTool::GetCurrentUnixTimestamp();
  if (!needRecordQuitTime || now <= currentData.last_quit_time) return;
  currentData.last_quit_time = now;
  Save();
}
