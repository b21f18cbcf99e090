#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class JsonFields;
}

// One contestant.
struct ProfitActivityPlayerInfo {
  void Describe(engine::JsonFields& json);
  std::string ToString() const;

  std::string Name;
  std::string AvatarFileName;
  float CurrentProfit = 0;
  bool IsPlayer = false;
};

// The profit contest, as it is saved.
struct ProfitActivityData {
  static constexpr int ended = -2;
  static constexpr int ready = -1;
  static constexpr int leastProfitTarget = 300;

  ProfitActivityData();
  void Describe(engine::JsonFields& json);

  int Process = ready;                          // While a contest runs: how often the rivals have gained.
  int64_t DataTime;                             // Unix seconds: when the contest began, or when it ended.
  int SleepTime = 0;                            // Seconds from the end of one contest to the next.
  int DefaultProfitTarget = leastProfitTarget;  // The most that a rival gains in a day.
  // The player, once there is a name; then the rivals, the richest first.
  std::vector<ProfitActivityPlayerInfo> AllPlayerInfo;
};
