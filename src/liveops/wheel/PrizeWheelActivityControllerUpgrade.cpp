/*
 * Decides when the wheel may rise a level and carries it out. One list of conditions, built from
 * the current level, serves both as the text that is shown and as the test that WheelUpGrade
 * applies before it takes the energy.
 */
#include "foundation/locale/LocalizationManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "liveops/wheel/PrizeWheelActivityController.h"

using namespace engine;

namespace {

constexpr int topLevel = 5;
constexpr int upgradeEnergy = 10;

struct Condition {
  std::string text;
  bool met;
};

std::string Words(const std::string& key) { return LocalizationManager::Instance()->GetGameString(key); }

Condition Permit(const std::string& key, std::string_view kind, int needed) {
  const int owned = UnlockData::LevelOnThisTime(kind);
  return {fmt::format("{} ({}/{})", Words(key), owned, needed), owned >= needed};
}

// Level 1 asks for space 1, a cashier and goods 2; level 2 asks for space 2, moneytable 2 and
// goods 3. The top level answers a single line that counts as met, which is why
// CheckWheelCanUpGrade tests the level separately.
std::vector<Condition> ConditionsToLeave(int level) {
  if (level >= topLevel) return {{Words("ui.转盘活动.升级条件.全部完成"), true}};
  // Everyone has the first counter, so the first level asks for a cashier in its place.
  const Condition cashier{Words("ui.转盘活动.升级条件.收银员"),
                          UnlockData::CheckServerLockByName(ServiceName::cashier)};
  return {Permit("ui.转盘活动.升级条件.空间", LicenseKind::space, level),
          level == 1 ? cashier : Permit("ui.转盘活动.升级条件.收银台", LicenseKind::moneytable, level),
          Permit("ui.转盘活动.升级条件.商品许可证", LicenseKind::goods, level + 1)};
}

}  // namespace

OrderedMap<std::string, bool> PrizeWheelActivityController::GetWheelUpgradeConditions() const {
  OrderedMap<std::string, bool> conditions;
  if (!hasInit || currentData.wheel_level <= 0) return conditions;
  for (const auto& [text, met] : ConditionsToLeave(currentData.wheel_level)) conditions[text] = met;
  return conditions;
}

bool PrizeWheelActivityController::CheckWheelCanUpGrade() const {
  const int level = currentData.wheel_level;
  return hasInit && level > 0 && level < topLevel && std::ranges::all_of(ConditionsToLeave(level), &Condition::met);
}

bool PrizeWheelActivityController::WheelUpGrade() {
  // A record still at level 0 rises to 1 without conditions or cost.
  if (currentData.wheel_level != 0) {
    if (!DataManager::CheckEnergyCanAfford(upgradeEnergy) || !CheckWheelCanUpGrade()) return false;
    DataManager::AddEnergy(-upgradeEnergy, "");
  }
  // The level must rise first, because MaxSpinCount multiplies by it: going from 2 to 3 gives 30
  // spins.
  ++currentData.wheel_level;
  currentData.has_spin_count = MaxSpinCount();
  Save();
  return true;
}
