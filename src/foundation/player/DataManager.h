#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/player/PlayerRecords.h"

// The player's economy and progress. Nothing is cached: the store is the only truth. Every change of money, energy,
// level or experience is announced as OnPlayerDataChange.
class DataManager {
 public:
  // Money and energy. Neither has a floor, so check first. `scene` is the reason, for analytics (none is sent when it
  // is empty); spending on "product" is booked as the cost of goods.

  static float GetCurrentMoney();
  // A `uiDelay` holds back only the announcement.
  static void AddMoney(float amount, const std::string& scene, float uiDelay = 0, const std::string& message = "");
  static bool CheckMoneyCanAfford(float needed);

  static int GetCurrentEnergy();
  static void AddEnergy(int amount, const std::string& scene, bool showAnimation = false,
                        const std::string& message = "");
  static bool CheckEnergyCanAfford(int needed);

  // Level and experience

  static int GetCurrentLevel();
  static void AddLevel(int levels);
  static int GetCurrentExp();
  static void AddExp(int amount);
  // Gains every level that this much experience pays for, and answers what is left of it.
  static int CheckLevelUp(int total);
  static int CurrentLevelNeedExp();
  static float GetCurrentExpProgress();

  // Announces money, energy and experience, for a screen that has just appeared.
  static void TriggerEventToUI();

  // The day's statistics. Costs are negative, so the profit is the sum of all three.

  static float Income();
  static float ItemCost();
  static float OtherCost();
  static int CustomersNum();
  static void AddValue(std::string_view key, float amount);
  static void AddCustomersNum();
  static void RestValueData();

  // Selling prices, in whole cents

  static void SetProductPrice(int goodsId, float price);
  // The default becomes the price of goods that have none.
  static float GetProductPrice(int goodsId, float defaultPrice);

  // Saved boxes

  static void SaveCaseDataList(const std::vector<CaseData>& boxes);
  // Deletes nothing. A damaged record is skipped.
  static std::vector<CaseData> GetCaseDataList();
  // Only a record that exists.
  static void UpdateCaseData(int index, const CaseData& box);
  static void DeleteCaseData(int index);

 private:
  static constexpr std::string_view logTitle = "数据";

  static void Announce(E_InfoDataType type, float value);
};
