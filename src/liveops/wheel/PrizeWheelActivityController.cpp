/*
 * Runs the wheel on one saved record, currentData. Initialize loads it, or starts afresh when it
 * is missing or damaged, and a delayed routine then offers the offline income and puts the wheel
 * in the city. SpinWheel checks and charges, then DrawReward picks a sector, takes one draw and
 * one spin off the record, pays and saves. The caller gets only the sector's index, by which time
 * the prize is settled.
 */
#include "liveops/wheel/PrizeWheelActivityController.h"

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/building/CityManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(PrizeWheelActivityController);

namespace {

constexpr float secondsUntilStandAppears = 10;
// The HUD would give the prize away while the wheel still turns.
constexpr float secondsUntilCashShows = 5;
constexpr char prizeScene[] = "prize_wheel";

}  // namespace

// Index 0 is level 1. Each pool's draws must add up to ten times its level, as 2+1+1+2+1+1+1+1 =
// 10 does for the first; with fewer, spins would be left with nothing to draw. Initialize also
// measures loaded records against these numbers, so lowering the largest amount, 50, or the most
// draws, 15, can make it discard an older save.
std::vector<PrizeWheelActivityController::Pool> PrizeWheelActivityController::DefaultRewardPool() {
  using enum WheelPrize;
  // A prize, its amount and its draws.
  // clang-format off
  return {
      {{Cash, 5, 2},   {Cash, 8, 1},   {Cash, 10, 1}, {Energy, 1, 2},  {Energy, 3, 1},  {Energy, 5, 1},
       {Cash, 20, 1},      {SingleRack, 1, 1}},
      {{Cash, 15, 2},  {Cash, 10, 4},  {Cash, 8, 4},  {Energy, 8, 2},  {Energy, 6, 2},  {Energy, 4, 4},
       {Cash, 30, 1},      {SingleRack, 1, 1}},
      {{Cash, 15, 6},  {Cash, 20, 5},  {Cash, 30, 4}, {Energy, 10, 4}, {Energy, 8, 4},  {Energy, 6, 4},
       {Cash, 50, 2},      {DoubleRack, 1, 1}},
      {{Cash, 20, 10}, {Cash, 30, 6},  {Cash, 40, 6}, {Energy, 8, 6},  {Energy, 10, 5}, {Energy, 12, 4},
       {DoubleRack, 1, 1}, {SingleRack, 1, 2}},
      {{Cash, 30, 15}, {Cash, 40, 10}, {Cash, 50, 6}, {Energy, 10, 7}, {Energy, 20, 5}, {Energy, 40, 3},
       {DoubleRack, 1, 2}, {SingleRack, 1, 2}},
  };
  // clang-format on
}

bool PrizeWheelActivityController::Initialize() {
  ID = E_ActivityId::PrizeWheel;
  MyLog("转盘活动初始化");
  currentData = GameTool::LoadDataObj<PrizeWheelActivityData>(SAVE_PRIZE_WHEEL_DATA_KEY_NAME);
  const bool damaged = currentData.HasAvailableRewardPool() && !currentData.CanBeReachedFrom(DefaultRewardPool());
  if (damaged) {
    GameTool::LogError(fmt::format("{} holds numbers that no turn of the wheel reaches, and the wheel begins again",
                                   SAVE_PRIZE_WHEEL_DATA_KEY_NAME));
  }
  // ActivityLevel does more than read: it raises level 0 to 1 and resumes an activity that is not
  // running, so a sound record is under way once this test is passed. After a fresh start OnQuit
  // may record its time without waiting for a claim.
  if (damaged || ActivityLevel() < 1 || !currentData.HasAvailableRewardPool()) {
    needRecordQuitTime = true;
    StartActivity();
  }
  hasInit = true;
  return true;
}

int PrizeWheelActivityController::ActivityLevel() {
  if (currentData.wheel_level == 0) {
    currentData.wheel_level = 1;
    Save();
  }
  if (!OnActivityState() && currentData.wheel_level >= 1) ContinuingActivities();
  return currentData.wheel_level;
}

bool PrizeWheelActivityController::StartActivity() {
  currentData = PrizeWheelActivityData::StartingWith(DefaultRewardPool());
  Save();
  return ContinuingActivities();
}

// The base class's StartActivity is named explicitly, because this class's own would wipe the
// record and call back here without end. Stopping the routines first keeps a repeated call from
// leaving two of them waiting.
bool PrizeWheelActivityController::ContinuingActivities() {
  StopAllRoutines();
  StartRoutine(SetPrizeWheelModel(true));
  return BaseActivity::StartActivity();
}

Routine PrizeWheelActivityController::SetPrizeWheelModel(bool show) {
  co_await Until([] { return CityManager::instance && GameDefine::p_Control; });
  co_await Seconds(secondsUntilStandAppears);
  UIManager& screens = *UIManager::Instance();
  if (CalculateOfflineReward() > 0 && !screens.SomeUIOnShow(E_UiId::GuideMask)) screens.ShowUI(E_UiId::OfflineReward);
  // The city may have gone during the wait, so its instance is tested again.
  if (CityManager::instance) CityManager::instance->SetPrizeWheelEnable(show);
}

// Compares calendar dates, not elapsed hours: after a free spin at 23:59 UTC the next is due at
// 00:00. A time of 0 means none was taken yet.
bool PrizeWheelActivityController::CanFreeSpin() const {
  return currentData.last_free_spin_time == 0 ||
         DateTime::FromSeconds(currentData.last_free_spin_time).Date() != wallclock::UtcNow().Date();
}

int PrizeWheelActivityController::SpinWheel(bool isFree) {
  // Must come before the pool lookup, which answers the next level's pool once a low level has no
  // spins left.
  if (RestCount() <= 0) {
    MyLog("调用错误，转盘可用次数已经清空", LogLevel::Error);
    return noSector;
  }
  // Nothing is charged for a pool that cannot pay.
  if (AvailableRewards().empty()) return noSector;

  // The free spin's time is set only in memory here, and DrawReward saves it with the draw. A free
  // spin costs no energy but still uses one of the level's spins.
  if (isFree) {
    if (!CanFreeSpin()) return noSector;
    currentData.last_free_spin_time = GameTool::GetCurrentUnixTimestamp();
  } else {
    if (!DataManager::CheckEnergyCanAfford(NeedSanCount())) return noSector;
    DataManager::AddEnergy(-NeedSanCount(), "");
  }
  return DrawReward();
}

PrizeWheelActivityController::Pool PrizeWheelActivityController::AvailableRewards() {
  const Pool* pool = CurrentRewardPool();
  if (!pool) {
    MyLog("奖池未初始化", LogLevel::Error);
    return {};
  }
  Pool available;
  std::ranges::copy_if(*pool, std::back_inserter(available), &PrizeWheelRewardData::HasDrawsLeft);
  if (available.empty()) MyLog("当前奖池已无可用奖励", LogLevel::Warning);
  return available;
}

int PrizeWheelActivityController::DrawReward() {
  const Pool available = AvailableRewards();
  if (available.empty()) return noSector;

  // Every sector that is still on the wheel has the same chance, however many draws it has left.
  const PrizeWheelRewardData& prize = random::Pick(available);
  // Fetched before the spin count falls, since after the last spin the same call can answer the
  // next level's pool.
  Pool& pool = *currentData.RewardPoolListOnCurrentLevel();
  // The draw was made from a copy without the used-up sectors, so its place there is not the
  // sector: once Cash 5 is gone, Cash 8 comes first in the copy but is still sector 1. The search
  // needs entries that differ in type, amount or draws.
  const int sector = static_cast<int>(std::ranges::find(pool, prize) - pool.begin());
  --pool[sector].reward_times;
  GetReward(prize.reward_type, prize.reward_count);
  --currentData.has_spin_count;
  Save();
  MyLog(currentData.ToString());
  return sector;
}

void PrizeWheelActivityController::GetReward(WheelPrize rewardType, int rewardCount) {
  switch (rewardType) {
    case WheelPrize::Cash:
      return DataManager::AddMoney(static_cast<float>(rewardCount), prizeScene, secondsUntilCashShows);
    case WheelPrize::Energy: return DataManager::AddEnergy(rewardCount, prizeScene, true);
    case WheelPrize::SingleRack:
    case WheelPrize::DoubleRack: GetRandomShelfId(rewardType == WheelPrize::SingleRack); return;
  }
  MyLog(fmt::format("未知的奖励类型: {}", static_cast<int>(rewardType)), LogLevel::Error);
}

int PrizeWheelActivityController::GetRandomShelfId(bool isSingle) {
  const std::vector<int> racks = ItemData::FindAllRacks(isSingle ? 1 : 2);
  if (racks.empty()) {
    MyLog(fmt::format("未找到符合条件的货架，isSingle: {}", GameTool::BoolText(isSingle)), LogLevel::Warning);
    return -1;
  }
  const int rack = random::Pick(racks);
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(rack);
  return rack;
}

void PrizeWheelActivityController::Save() const { GameTool::SaveDataObj(currentData, SAVE_PRIZE_WHEEL_DATA_KEY_NAME); }

void PrizeWheelActivityController::MyLog(std::string_view message, LogLevel level) {
  GameTool::LogAt(level, "PrizeWheelActivityController", message);
}
