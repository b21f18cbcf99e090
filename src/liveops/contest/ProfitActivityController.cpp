/*
 * Runs the life of a contest: load, start or resume, collect profit, end, pay, cool down. The
 * stage is kept in Process, which goes from ready through the counted days to ended, and DataTime
 * is read against it as the start or the end. Timers and the two day events drive the changes, and
 * StartActivity is the one entry that sorts out which stage a save is in. The player is kept at
 * the front of the contestants, and much of the code here relies on that.
 */
#include "liveops/contest/ProfitActivityController.h"

#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/ads/RemoteController.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(ProfitActivityController);

namespace {

constexpr double secondsToFirstStart = 10;
constexpr int lastRankThatKeepsTheTarget = 30;

}  // namespace

bool ProfitActivityController::Initialize() {
  ID = E_ActivityId::Profit;
  // The save is not read yet. If the day has not come, OnNextDay makes the first attempt later in
  // the run.
  if (HasItsDayCome()) CallLater("StartActivity", secondsToFirstStart, &ProfitActivityController::StartActivity);
  EventDispatcher::AddListener(E_MessageType::OnPlayerDataChange, this, &ProfitActivityController::AddProfitToPlayer);
  EventDispatcher::AddListener(E_MessageType::OneTimeChange, this, &ProfitActivityController::OnNextDay);
  hasInit = true;
  return true;
}

bool ProfitActivityController::HasItsDayCome() {
  return TimeManager::Instance()->GameDay() >= RemoteController::currentControlData.profit_active_day;
}

// Process may lie between -2 (ended) and 6, the number of game days, and SleepTime between 0 and
// the 172800 seconds of rank 1. A change to the tiers or the duration moves these limits, and
// saves outside them are then discarded by Load.
bool ProfitActivityController::IsReachable(const ProfitActivityData& data) {
  const auto reachable = [](const ProfitActivityPlayerInfo& one) { return reach::profit.Holds(one.CurrentProfit); };
  // The winner sleeps longest.
  return data.Process >= ProfitActivityData::ended && data.Process <= ActivityDurationInGameDay &&
         data.SleepTime >= 0 && data.SleepTime <= GetSleepSecondsBasedOnRank(1) &&
         // A win with little profit sets the target below the least that a poor rank may bring it to.
         data.DefaultProfitTarget >= 0 && GameTool::IsReachableTime(data.DataTime) &&
         std::ranges::all_of(data.AllPlayerInfo, reachable);
}

// Reads the save once in a run. Later calls return at once, so changes in memory that are not
// saved yet are kept.
void ProfitActivityController::Load() {
  if (allData) return;
  allData = GameTool::LoadDataObj<ProfitActivityData>(SAVE_KEY);
  // Rivals mean nothing without the player's entry before them.
  Contestants& all = allData->AllPlayerInfo;
  if (!all.empty() && !all.front().IsPlayer) all.clear();
  if (IsReachable(*allData)) return;
  // The player keeps the name, and meets new rivals.
  GameTool::LogError(fmt::format("{} holds numbers that no contest reaches, and the contest begins again", SAVE_KEY));
  ProfitActivityData fresh;
  if (!all.empty()) fresh.AllPlayerInfo.push_back({all.front().Name, all.front().AvatarFileName, 0, true});
  allData = std::move(fresh);
}

// Needs a Load before it, as it dereferences allData.
void ProfitActivityController::Save() const { GameTool::SaveDataObj(*allData, SAVE_KEY); }

bool ProfitActivityController::StartActivity() {
  if (OnActivityState() || thisActivityOnSleep) return false;
  Load();
  // Comes before the test for ready, because a cooldown that is over turns ended into ready and
  // the new contest can begin in the same call.
  if (SleepIfCoolingDown()) return false;
  // Only a new contest is dated here. A resumed one keeps its start, so the time spent outside the
  // game counts too.
  if (allData->Process == ProfitActivityData::ready) {
    GameTool::SdkReport("Activity", {{"active_action", "start"}});
    allData->DataTime = GameTool::GetCurrentUnixTimestamp();
    allData->Process = 0;
  }
  if (AllPlayerInfo().empty()) {
    UIManager::Instance()->ShowUI(E_UiId::ProfitActivityIntroduction);
    return false;
  }
  // The player stands alone after giving a name and after EndActivity has dropped the old rivals.
  if (AllPlayerInfo().size() == 1) GenerateRivals();

  const int secondsLeft = ActivityDurationInSeconds - GameTool::GetElapsedTimeInSeconds(allData->DataTime);
  // The base has to start first even for a contest whose time is up, because EndActivity turns
  // away one that is not running and no prize would be paid.
  BaseActivity::StartActivity();
  // A contest resumed 6000 seconds after its start has 5400 - 6000 = -600 seconds left, and is
  // settled at once.
  if (secondsLeft < 1 || allData->Process >= ActivityDurationInGameDay) return EndActivity();
  UIManager::Instance()->ShowUI(E_UiId::ProfitActivity);
  CallLater("EndActivity", secondsLeft, &ProfitActivityController::EndActivity);
  return true;
}

// Answers whether the player still has to wait. With a SleepTime of 43200 and 40000 seconds since
// the end, a call is set for 3200 seconds later. Process becomes ready in memory without a save
// here, which also keeps OnNextDay from trying again during the wait.
bool ProfitActivityController::SleepIfCoolingDown() {
  if (allData->Process != ProfitActivityData::ended) return false;
  allData->Process = ProfitActivityData::ready;
  const int elapsed = GameTool::GetElapsedTimeInSeconds(allData->DataTime);
  thisActivityOnSleep = allData->SleepTime > elapsed;
  if (thisActivityOnSleep) {
    CallLater("StartActivityAfterSleep", allData->SleepTime - elapsed,
              &ProfitActivityController::StartActivityAfterSleep);
  } else {
    allData->SleepTime = 0;
  }
  return thisActivityOnSleep;
}

void ProfitActivityController::StartActivityAfterSleep() {
  // Cleared first, since StartActivity returns at once while it is set.
  thisActivityOnSleep = false;
  allData->SleepTime = 0;
  StartActivity();
}

void ProfitActivityController::SetPlayerInfo(std::string playerName, std::string playerLogo) {
  Load();
  Contestants& all = allData->AllPlayerInfo;
  if (all.empty()) all.emplace_back();
  // The whole entry is replaced, so the player's profit goes back to 0. Rivals behind it stay.
  all.front() = {.Name = std::move(playerName), .AvatarFileName = std::move(playerLogo), .IsPlayer = true};
  ActivityLog(all.front().ToString());
  Save();
  StartActivity();
}

// The order matters. The rank and the new target are worked out while the rivals and the player's
// profit are still there. Then the list is cut to the player, and the ended contest is saved
// before the prize is paid, so that a reload finds it ended and does not pay again.
bool ProfitActivityController::EndActivity() {
  if (!OnActivityState()) return false;
  allData->Process = ProfitActivityData::ended;
  allData->DataTime = GameTool::GetCurrentUnixTimestamp();
  const int rank = GetPlayerRank();
  AdaptProfitTarget(rank);
  allData->SleepTime = GetSleepSecondsBasedOnRank(rank);
  allData->AllPlayerInfo.resize(1);
  allData->AllPlayerInfo.front().CurrentProfit = 0;
  Save();

  PayReward(rank);
  GameTool::SdkReport("Activity", {{"active_action", "over"}, {"rank", rank}});
  // Drops the timer for the end, which is still pending when the last game day closed the contest
  // early.
  CancelAllCalls();
  return BaseActivity::EndActivity();
}

// A win with a profit of 1234.5 sets the target to 2 * 1234 = 2468. Ranks 2 to 30 leave it alone.
// Below that it falls by a quarter but not under 300: 1000 becomes 750, and 350 becomes 300
// because 262 is too low.
void ProfitActivityController::AdaptProfitTarget(int rank) {
  int& target = allData->DefaultProfitTarget;
  if (rank == 1) {
    target = 2 * static_cast<int>(std::clamp(AllPlayerInfo().front().CurrentProfit, 0.0f, reach::profit.most));
  } else if (rank > lastRankThatKeepsTheTarget) {
    target = std::max(ProfitActivityData::leastProfitTarget, static_cast<int>(target * 0.75));
  }
}

void ProfitActivityController::PayReward(int rank) {
  int cash = 0, energy = 0;
  GetReward(rank, cash, energy);
  const std::string tip = LocalizationManager::Instance()->GetGameString("tips.活动.利润活动结束");
  EventDispatcher::TriggerEvent(E_MessageType::ShowTipsString, Format(tip, rank));
  DataManager::AddMoney(static_cast<float>(cash), "profit_activity");
  DataManager::AddEnergy(energy, "profit_activity");
}

// Ignores other kinds of player data, and money that comes in while no contest runs.
void ProfitActivityController::AddProfitToPlayer(const InfoData& data) {
  if (data.type != E_InfoDataType::MoneyChangeValue || !OnActivityState()) return;
  if (allData->Process == ProfitActivityData::ended) return;  // The prize is no profit.
  float& profit = allData->AllPlayerInfo.front().CurrentProfit;
  profit = reach::profit.Clamp(profit + data.value);
  Save();
}

// The event comes with a mark for the moment of the day. Rivals gain at closing time, while a
// contest starts only after the settlement is closed.
void ProfitActivityController::OnNextDay(int endMark) {
  enum { closingTime, settlementClosed };
  if (endMark == closingTime) {
    if (OnActivityState()) RefreshAllFakePlayerProfit();
  } else if (endMark == settlementClosed) {
    // EndActivity sets no timer for the next contest, so this attempt either begins it or starts
    // the wait for what is left of the cooldown. A missing allData means that no start has been
    // tried in this run.
    if ((!allData || allData->Process == ProfitActivityData::ended) && HasItsDayCome()) StartActivity();
  }
}

float ProfitActivityController::GetRemainingTimeFormatted() const {
  if (!OnActivityState()) return -1;
  const int64_t sinceStart = GameTool::GetCurrentUnixTimestamp() - allData->DataTime;
  return static_cast<float>(std::max<int64_t>(0, ActivityDurationInSeconds - sinceStart));
}

// The answer must hold the same type as defaultValue: index 2 asked for with a float default gives
// a warning and the default, as the rank is an int. GetPlayerRank throws while there is no player,
// and that also ends in the default.
BaseActivity::Value ProfitActivityController::DataAt(int index, Value defaultValue) {
  std::optional<Value> answer;
  try {
    if (index == 0) answer = OnActivityState();
    if (index == 1) answer = GetRemainingTimeFormatted();
    if (index == 2) answer = GetPlayerRank();
    if (index == 3 && !AllPlayerInfo().empty()) answer = AllPlayerInfo().front().CurrentProfit;
  } catch (const Error& error) {
    ActivityLog(fmt::format("获取活动数据失败: {}", error.what()), LogLevel::Error);
    return defaultValue;
  }
  if (answer && answer->index() == defaultValue.index()) return *answer;

  const auto wanted = std::visit([]<class T>(T) { return std::string(engine::TypeName<T>()); }, defaultValue);
  ActivityLog(fmt::format("未定义的数据索引: {} 或类型不匹配，期望类型: {}", index, wanted), LogLevel::Warning);
  return defaultValue;
}
