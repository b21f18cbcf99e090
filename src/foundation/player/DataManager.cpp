/*
 * Holds the player's money, energy, level and experience, and running totals of income, costs and
 * customers, all in saved values that are read afresh at each call. A change to one of the first
 * four is saved before it is announced, so a handler that reads that value back sees the new one.
 * Changes also feed analytics and task progress. Experience drives the level: AddExp passes its
 * new total through CheckLevelUp, which calls AddLevel for each level paid for. The two CanAfford
 * checks announce what is lacking but spend nothing.
 */
#include "foundation/player/DataManager.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/PlayerReach.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

namespace {

constexpr std::string_view moneyKey = "CurrentMoney";
constexpr std::string_view energyKey = "CurrentEnergy";
constexpr std::string_view levelKey = "CurrentLevel";
constexpr std::string_view expKey = "CurrentExp";
constexpr std::string_view levelUpTimeKey = "LEVELUP_TIME";
constexpr std::string_view incomeKey = "INCOME";
constexpr std::string_view productCostKey = "COST_BY_PRODUCT";
constexpr std::string_view otherCostKey = "COST_BY_OTHER";
constexpr std::string_view customersKey = "NUM_CUSTOMERS";

void ReportCurrency(const char* currency, const JsonValue& amount, bool gained, const std::string& scene,
                    const std::string& message) {
  // A change without a scene is left out of the currency analytics, though it still counts
  // everywhere else.
  if (scene.empty()) return;
  GameTool::SdkReport("Currency", {{"currency_action", gained ? "get" : "use"},
                                   {"currency_num", amount},
                                   {"game_day", TimeManager::Instance()->GameDay()},
                                   {"life_day", TimeManager::Instance()->PlayDays()},
                                   {"currency_type", currency},
                                   {"scene", scene},
                                   {"message", message}});
}

// Analytics count one purchase for each calendar day, and only in that day's first run.
void ReportFirstPurchase(std::string_view scene) {
  static bool firstTimeBuy = true;
  constexpr std::string_view purchases[] = {"product", "license", "server", "explore_shop", "explore_storage", ""};
  // The flag is used up only by a listed scene, so other spending doesn't cost the run its one
  // report. The empty name is in the list, so spending without a scene counts as a purchase.
  if (std::ranges::count(purchases, scene) == 0 || !std::exchange(firstTimeBuy, false)) return;
  const Handle<TimeManager> clock = TimeManager::Instance();
  if (clock->FirstTimeEnterGameToday()) clock->ReportWithDays("Game", {{"game_action", "buy"}});
}

}  // namespace

void DataManager::Announce(E_InfoDataType type, float value) {
  EventDispatcher::TriggerEvent(E_MessageType::OnPlayerDataChange, InfoData{type, value});
}

// Sends the current values again without changing them, for screens that must redraw. The level
// isn't among them.
void DataManager::TriggerEventToUI() {
  Announce(E_InfoDataType::Money, GetCurrentMoney());
  Announce(E_InfoDataType::San, GetCurrentEnergy());
  Announce(E_InfoDataType::Exp, GetCurrentExpProgress());
}

float DataManager::GetCurrentMoney() {
  return GameTool::GetFloatWithin(moneyKey, GameDefine::Default_Money, reach::money);
}

void DataManager::AddMoney(float amount, const std::string& scene, float uiDelay, const std::string& message) {
  if (amount == 0) return;
  // An infinite or NaN amount is refused before anything is saved, because the clamp below can't
  // be relied on to stop a NaN.
  if (!std::isfinite(GetCurrentMoney() + amount)) throw Error(Format("{0} is no amount of money", amount));
  // To whole cents, or the errors of single precision add up over a day of sales and a cent comes or goes.
  const double money = std::nearbyint((double{GetCurrentMoney()} + amount) * 100) / 100;
  // Spending more than the player has isn't refused here: the balance just stops at the lower
  // limit.
  GameTool::SetFloat(moneyKey, static_cast<float>(std::clamp<double>(money, reach::money.least, reach::money.most)));
  ReportCurrency("money", std::nearbyint(amount * 100.0) / 100, amount > 0, scene, message);
  if (amount > 0) {
    AddValue(incomeKey, amount);
    // Income counts towards tasks rounded up, so a sale of 0.30 adds 1. Spending below goes to the
    // nearest whole number, so 0.30 adds 0 and 2.40 adds 2.
    TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::Profit, static_cast<int>(std::ceil(amount)));
  } else {
    ReportFirstPurchase(scene);
    // The amount is negative here, so the two cost totals grow downwards from zero.
    AddValue(scene == "product" ? productCostKey : otherCostKey, amount);
    TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::MoneyCost, static_cast<int>(std::nearbyint(-amount)));
  }
  GameTool::LogWarning(logTitle, Format("存款变化：{0:f2}:【{1}】", amount, scene));

  // The balance is read when this runs, not when it is made. After a delay it shows the latest
  // total, while the change shown is still the amount of this call.
  const auto announce = [amount] {
    Announce(E_InfoDataType::Money, GetCurrentMoney());
    Announce(E_InfoDataType::MoneyChangeValue, amount);
  };
  if (uiDelay > 0) {
    CoroutineController::Instance()->RunDelayed(uiDelay, announce);
  } else {
    announce();
  }
}

bool DataManager::CheckMoneyCanAfford(float needed) {
  const float left = GetCurrentMoney() - needed;
  if (left >= 0) return true;
  // The shortage is sent as a positive number: with 3 in hand and 5 needed, left is -2 and the
  // event carries 2, with 0 for energy.
  EventDispatcher::TriggerEvent(E_MessageType::OnPlayerLackResource, -left, 0);
  return false;
}

int DataManager::GetCurrentEnergy() {
  return GameTool::GetIntWithin(energyKey, GameDefine::Default_Energy, reach::energy);
}

void DataManager::AddEnergy(int amount, const std::string& scene, bool showAnimation, const std::string& message) {
  if (amount == 0) return;
  // The sum is made in 64 bits, so a huge amount can't overflow before it is clamped.
  GameTool::SetInt(energyKey, static_cast<int>(std::clamp<int64_t>(int64_t{GetCurrentEnergy()} + amount,
                                                                   reach::energy.least, reach::energy.most)));
  ReportCurrency("energy", amount, amount > 0, scene, message);

  // The wording tells a loss from a gain, so the number is filled in without its sign.
  const std::string tip =
      LocalizationManager::Instance()->GetGameString(amount < 0 ? "tips.体力.使用" : "tips.体力.得到");
  EventDispatcher::TriggerEvent(E_MessageType::ShowTipsString, Format(tip, std::abs(amount)));
  if (amount < 0) TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::EnergyCost, -amount);
  if (showAnimation) EventDispatcher::TriggerEvent(E_MessageType::OnShowAniGetSan, amount, nullptr);
  Announce(E_InfoDataType::San, GetCurrentEnergy());
}

bool DataManager::CheckEnergyCanAfford(int needed) {
  const int missing = needed - GetCurrentEnergy();
  if (missing > 0) EventDispatcher::TriggerEvent(E_MessageType::OnPlayerLackResource, 0, missing);
  return missing <= 0;
}

int DataManager::GetCurrentLevel() {
  // The first level is timed from the first time that anyone asks, and a level whose time is damaged from now.
  if (!GameTool::GetTimeStamp(levelUpTimeKey)) {
    GameTool::SetString(levelUpTimeKey, GameTool::GetCurrentUnixTimestampString());
  }
  return GameTool::GetIntWithin(levelKey, GameDefine::Default_Level, reach::level);
}

void DataManager::AddLevel(int levels) {
  if (levels < 0) return;
  // Making room before adding avoids an overflow and still ends at the limit: if the limit were
  // 100, adding 3 at level 99 would first lower it to 97 and then give 100.
  const int level = std::min(GetCurrentLevel(), reach::level.most - levels) + levels;
  GameTool::SetInt(levelKey, level);

  // The time is read once, so the end of this level and the start of the next are the same moment.
  const int64_t now = GameTool::GetCurrentUnixTimestamp();
  const int64_t elapsed = now - GameTool::GetTimeStamp(levelUpTimeKey).value_or(now);
  GameTool::Log(logTitle, Format("升级！所用时间为：{0}", elapsed));
  TimeManager::Instance()->ReportWithDays(
      "Game", {{"game_action", "level_up"}, {"shop_level", level}, {"upgrade_time", elapsed}});
  // Must follow the reading of the old stamp above, or the elapsed time would come out as zero.
  GameTool::SetString(levelUpTimeKey, std::to_string(now));

  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::OnLevelUp, 1);
  Announce(E_InfoDataType::Level, level);
}

// What is left over after a level-up is always less than the next level costs.
int DataManager::GetCurrentExp() { return GameTool::GetIntWithin(expKey, 0, {0, CurrentLevelNeedExp() - 1}); }

void DataManager::AddExp(int amount) {
  if (amount == 0) return;
  // CheckLevelUp raises the level as needed and returns only the remainder, which is what gets
  // saved.
  GameTool::SetInt(expKey, CheckLevelUp(GetCurrentExp() + amount));
  Announce(E_InfoDataType::Exp, GetCurrentExpProgress());
}

// One gain can pay for several levels. With a total of 20 at level 1, the first costs 7 and leaves
// 13, the next costs 9 and leaves 4, and level 3 asks 11, so the loop ends with 4.
int DataManager::CheckLevelUp(int total) {
  while (total >= CurrentLevelNeedExp()) {
    // The cost is taken off before the level rises, because AddLevel makes CurrentLevelNeedExp
    // larger.
    total -= CurrentLevelNeedExp();
    AddLevel(1);
  }
  return total;
}

int DataManager::CurrentLevelNeedExp() { return 2 * GetCurrentLevel() + 5; }

float DataManager::GetCurrentExpProgress() { return static_cast<float>(GetCurrentExp()) / CurrentLevelNeedExp(); }

float DataManager::Income() { return GameTool::GetFloatWithin(incomeKey, 0, reach::takings); }
float DataManager::ItemCost() { return GameTool::GetFloatWithin(productCostKey, 0, reach::costs); }
float DataManager::OtherCost() { return GameTool::GetFloatWithin(otherCostKey, 0, reach::costs); }
int DataManager::CustomersNum() { return GameTool::GetIntWithin(customersKey, 0, reach::customers); }

void DataManager::AddValue(std::string_view key, float amount) {
  // These are the same ranges that Income, ItemCost and OtherCost read with, so a total written
  // here is one they accept. A new key with another range needs its own case.
  const GameTool::Reach<float> within = key == incomeKey ? reach::takings : reach::costs;
  GameTool::SetFloat(key, std::clamp(GameTool::GetFloatWithin(key, 0, within) + amount, within.least, within.most));
}

void DataManager::AddCustomersNum() {
  GameTool::SetInt(customersKey, std::min(CustomersNum() + 1, reach::customers.most));
}

// Clears only the running totals; money, energy, level and experience stay as they are.
void DataManager::RestValueData() {
  GameTool::SetInt(customersKey, 0);
  for (const std::string_view key : {productCostKey, otherCostKey, incomeKey}) GameTool::SetFloat(key, 0);
}
