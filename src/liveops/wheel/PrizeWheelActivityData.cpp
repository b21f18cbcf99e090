/*
 * Holds the wheel's saved record and the rules for reading it: which fields go into the JSON,
 * which loaded values are believable, and which pool is in force. The last depends on both the
 * level and the spins left, so callers ask for the pool again after either changes.
 */
#include "liveops/wheel/PrizeWheelActivityData.h"

#include "engine/text/Json.h"
#include "foundation/GameTool.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

namespace {

constexpr int lastLevelWithPreview = 3;

std::string NameOf(WheelPrize prize) {
  switch (prize) {
    case WheelPrize::Cash: return "现金";
    case WheelPrize::Energy: return "体力";
    case WheelPrize::SingleRack: return "单货架";
    case WheelPrize::DoubleRack: return "双货架";
  }
  return fmt::format("未知类型({})", static_cast<int>(prize));
}

}  // namespace

// These names are the keys in the save, so a renamed key no longer matches the records already
// written.
void PrizeWheelRewardData::Describe(JsonFields& json) {
  json("reward_type", reward_type)("reward_count", reward_count)("reward_times", reward_times);
}

// Level and free spin time keep their default of 0, so the first free spin is open at once, and
// the ten spins are those of level 1.
PrizeWheelActivityData PrizeWheelActivityData::StartingWith(std::vector<Pool> pools) {
  return {.has_spin_count = spinsPerLevel,
          .first_start_time = GameTool::GetCurrentUnixTimestamp(),
          .last_quit_time = TimeManager::LastQuitTime(),
          .rewardDatas = std::move(pools)};
}

void PrizeWheelActivityData::Describe(JsonFields& json) {
  json("wheel_level", wheel_level)("has_spin_count", has_spin_count)("last_free_spin_time", last_free_spin_time);
  json("first_start_time", first_start_time)("last_quit_time", last_quit_time)("rewardDatas", rewardDatas);
}

void PrizeWheelActivityData::KeepInReach(GameTool::RecordReach& reach) {
  const GameTool::Reach<int64_t> shown = GameTool::ShownTimes();
  reach("last_quit_time", last_quit_time, shown, shown.most);
  // Zero stands for no free spin yet rather than a time, so it is left alone.
  if (last_free_spin_time != 0) reach("last_free_spin_time", last_free_spin_time, shown, shown.most);
}

// The limits are the largest amount and the most draws found in any of the starting pools. Level 0
// is allowed the spins of level 1, because a fresh record holds ten spins before its level is
// first read. A record without pools passes the prize test, so the caller checks for that
// separately.
bool PrizeWheelActivityData::CanBeReachedFrom(const std::vector<Pool>& start) const {
  int mostCount = 0, mostTimes = 0;
  for (const Pool& pool : start) {
    for (const PrizeWheelRewardData& prize : pool) {
      mostCount = std::max(mostCount, prize.reward_count);
      mostTimes = std::max(mostTimes, prize.reward_times);
    }
  }
  const auto reachable = [&](const PrizeWheelRewardData& prize) {
    return prize.reward_count >= 0 && prize.reward_count <= mostCount && prize.reward_times >= 0 &&
           prize.reward_times <= mostTimes;
  };
  return wheel_level >= 0 && wheel_level <= std::ssize(start) && has_spin_count >= 0 &&
         has_spin_count <= spinsPerLevel * std::max(wheel_level, 1) &&
         std::ranges::all_of(rewardDatas, [&](const Pool& pool) { return std::ranges::all_of(pool, reachable); });
}

// Level 2 with spins left uses index 1, its own pool; with none left it uses index 2, the pool of
// level 3. Levels 4 and 5 stay on their own pool even when it is used up. The pointer leads into
// rewardDatas and must not be kept once the record is replaced.
PrizeWheelActivityData::Pool* PrizeWheelActivityData::RewardPoolListOnCurrentLevel() {
  if (wheel_level < 0) return nullptr;
  const bool previewsNext =
      has_spin_count == 0 && wheel_level <= lastLevelWithPreview && wheel_level < std::ssize(rewardDatas);
  const int index = wheel_level == 0 || previewsNext ? wheel_level : wheel_level - 1;
  return index < std::ssize(rewardDatas) ? &rewardDatas[index] : nullptr;
}

std::string PrizeWheelActivityData::ToString() const {
  std::string text = "\n========== 转盘奖池数据 ==========\n";
  text += fmt::format("当前转盘等级：{}\n", wheel_level);
  text += fmt::format("剩余转盘次数：{}/{}\n", has_spin_count, spinsPerLevel * wheel_level);
  text += fmt::format("上次免费转盘时间：{}\n", DateTime::FromSeconds(last_free_spin_time).Text("%Y-%m-%d %H:%M:%S"));
  if (!HasAvailableRewardPool()) return text + "\n当前没有可用的奖池数据\n";

  text += "\n【各等级奖池详情】\n";
  int level = 0;
  for (const Pool& pool : rewardDatas) {
    text += fmt::format("\n--- 等级 {} 奖池 ({}项) ---\n", ++level, pool.size());
    for (const auto& [type, count, times] : pool) {
      text += fmt::format("类型：{} - 数量：{} - 剩余次数：{}\n", NameOf(type), count, times);
    }
  }
  return text;
}
