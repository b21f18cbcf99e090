#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class JsonFields;
}
namespace GameTool {
class RecordReach;
}

// The save holds the number.
enum class WheelPrize { Cash = 1, Energy, SingleRack, DoubleRack };

// One sector of the wheel.
struct PrizeWheelRewardData {
  void Describe(engine::JsonFields& json);
  bool operator==(const PrizeWheelRewardData&) const = default;
  bool HasDrawsLeft() const { return reward_times > 0; }

  WheelPrize reward_type{};
  int reward_count = 0;
  int reward_times = 0;  // Draws left.
};

// All that is saved of the prize wheel. Times are Unix seconds.
struct PrizeWheelActivityData {
  using Pool = std::vector<PrizeWheelRewardData>;

  static constexpr int spinsPerLevel = 10;

  // The record of a player who has never seen the wheel.
  static PrizeWheelActivityData StartingWith(std::vector<Pool> pools);

  void Describe(engine::JsonFields& json);
  // An absence counted from a time that no clock has shown pays nothing, and such a free spin was today's.
  void KeepInReach(GameTool::RecordReach& reach);
  // For the debug log.
  std::string ToString() const;

  bool HasAvailableRewardPool() const { return !rewardDatas.empty(); }
  // Whether play can have left the wheel so: a level and spins that these pools allow, and no prize larger or with
  // more draws left than theirs.
  bool CanBeReachedFrom(const std::vector<Pool>& start) const;
  // Null when the record has none. While a low level's spins are used up, it is the next level's.
  Pool* RewardPoolListOnCurrentLevel();

  int wheel_level = 0;     // 1 to 5; 0 until it is first read.
  int has_spin_count = 0;  // Spins left.
  int64_t last_free_spin_time = 0;
  int64_t first_start_time = 0;
  int64_t last_quit_time = 0;     // The offline income counts from here.
  std::vector<Pool> rewardDatas;  // From level 1.
};
