/*
 * Holds what depends on rank: prizes, cooldowns and the rivals' gains, all read from one table of
 * tiers. Rankings for display are sorted copies, while the stored list keeps the player at index 0
 * and sorts only the rivals behind. A rival's index is therefore its rank among the rivals, which
 * picks the tier for its next gain.
 */
#include "engine/core/Random.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerReach.h"
#include "liveops/contest/Avatars.h"
#include "liveops/contest/FirstNameGenerator.h"
#include "liveops/contest/ProfitActivityController.h"

using namespace engine;

namespace {

// What goes with a range of ranks.
struct Tier {
  int lastRank;
  int cash;
  int energy;
  int sleepSeconds;
  float leastGain;  // A rival's in a day, as shares of the profit target.
  float mostGain;
};

// Must stay in ascending order of lastRank for the binary search. The last entry takes in every
// remaining rank, so a search from 1 upwards always finds a tier.
constexpr Tier tiers[] = {
    {1, 500, 40, 172800, 0.5f, 1},
    {5, 300, 15, 43200, 0.5f, 1},
    {15, 150, 10, 7200, 0.3f, 0.5f},
    {30, 50, 5, 600, 0.15f, 0.3f},
    {std::numeric_limits<int>::max(), 20, 3, 0, 0, 0.3f},
};

const Tier& TierOf(int rank, const char* belowFirst) {
  if (rank < 1) throw Error(belowFirst);
  // Finds the first tier whose lastRank is not below the rank: rank 5 gets the second tier with
  // 300 cash, rank 6 the third with 150.
  return *std::ranges::lower_bound(tiers, rank, {}, &Tier::lastRank);
}

// Just enough to keep a player who has made nothing in last place.
constexpr float headStart = 0.0001f;

}  // namespace

int ProfitActivityController::GetSleepSecondsBasedOnRank(int rank) {
  return TierOf(rank, "排名必须大于等于1。").sleepSeconds;
}

bool ProfitActivityController::GetReward(int rank, int& cash, int& energy) {
  const Tier& tier = TierOf(rank, "Rank must be at least 1.");
  cash = tier.cash;
  energy = tier.energy;
  return true;
}

const ProfitActivityController::Contestants& ProfitActivityController::AllPlayerInfo() const {
  // Lets a reference be returned even before anything is loaded.
  static const Contestants nobody;
  return allData ? allData->AllPlayerInfo : nobody;
}

ProfitActivityController::Contestants ProfitActivityController::GetSortedPlayerInfoList() const {
  Contestants ranking = AllPlayerInfo();
  if (ranking.size() < 2) ActivityLog("没有足够的玩家信息可以排序。", LogLevel::Warning);
  // The sort has to be stable: the player stands first in the stored list and so stays ahead of
  // rivals with the same profit.
  std::ranges::stable_sort(ranking, std::greater(), &ProfitActivityPlayerInfo::CurrentProfit);
  return ranking;
}

int ProfitActivityController::GetPlayerRank() const {
  const Contestants ranking = GetSortedPlayerInfoList();
  if (ranking.empty()) throw Error("没有玩家信息可以计算排名。");
  const auto player = std::ranges::find_if(ranking, &ProfitActivityPlayerInfo::IsPlayer);
  if (player == ranking.end()) throw Error("未找到实际玩家信息。");
  return static_cast<int>(player - ranking.begin()) + 1;
}

void ProfitActivityController::GenerateRivals() {
  FirstNameGenerator names;
  const std::vector<std::string> avatars = Avatars::Names();
  // Fills up to 100 entries, which makes 99 rivals beside the player.
  while (allData->AllPlayerInfo.size() < Max_Player_Count) {
    allData->AllPlayerInfo.push_back({names.Next(), random::Pick(avatars), headStart});
  }
  SortFakePlayersByProfit();
}

void ProfitActivityController::RefreshAllFakePlayerProfit() {
  // The sixth closing ends the contest before the rivals gain, so they gain five times at most.
  if (++allData->Process >= ActivityDurationInGameDay) {
    EndActivity();
    return;
  }
  Contestants& all = allData->AllPlayerInfo;
  // Starts at 1 to pass over the player. The list is sorted again only after the loop, so each
  // gain follows the rank from before this round.
  for (int rank = 1; rank < std::ssize(all); ++rank) {
    all[rank].CurrentProfit = reach::profit.Clamp(all[rank].CurrentProfit + GenerateRandomDailyProfit(rank));
  }
  SortFakePlayersByProfit();
  EventDispatcher::TriggerEvent(E_MessageType::OnProfitPlayerDataRefresh);
}

// The rank is the rival's among the rivals.
float ProfitActivityController::GenerateRandomDailyProfit(int rank) const {
  const Tier& tier = TierOf(rank, "利润活动控制：错误的，序号0代表是玩家，不应该进入此处");
  const auto target = static_cast<float>(allData->DefaultProfitTarget);
  return random::Between(target * tier.leastGain, target * tier.mostGain);
}

// Also saves, which is how new rivals and their daily gains reach the save. A list without rivals
// returns before that.
void ProfitActivityController::SortFakePlayersByProfit() {
  Contestants& all = allData->AllPlayerInfo;
  if (all.size() < 2) return ActivityLog("没有足够的虚拟用户进行排序。", LogLevel::Warning);
  std::ranges::stable_sort(all.begin() + 1, all.end(), std::greater(), &ProfitActivityPlayerInfo::CurrentProfit);
  Save();
}
