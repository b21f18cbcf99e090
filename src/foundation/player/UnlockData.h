#pragma once

#include <string>
#include <string_view>

#include "foundation/config/DataController.h"

// The "type" cells of "LicenseCfg": four chains of permits, and the services.
namespace LicenseKind {
inline constexpr char goods[] = "goods";
inline constexpr char space[] = "space";
inline constexpr char warehouse[] = "warehouse";
inline constexpr char moneytable[] = "moneytable";
inline constexpr char server[] = "server";
}  // namespace LicenseKind

// The "name" cells of the services that act when they are bought.
namespace ServiceName {
inline constexpr char cashier[] = "CashierLT";
inline constexpr char remover[] = "RemoverLT";
inline constexpr char clearBoxes[] = "ClearLT";
}  // namespace ServiceName

enum class LicenseState { Locked = -1, Available = 0, Bought = 1 };

// The permits and services of "LicenseCfg", by id from 0, and which of them the player owns. Paying is the caller's
// job.
namespace UnlockData {

// After the tables are loaded.
void LoadData();
void SaveData();

int ItemCount();
std::string ReadInfo(int id, const ColumnName& column);
// Both give -1, with an error, for a cell that is no such number.
int ReadInt(int id, const ColumnName& column);
float ReadFloat(int id, const ColumnName& column);

// The first question about a row that is free from the start grants it, with its event.
bool CheckLicenseHasBuy(int id);
// Records a purchase and announces it as OnUpgradeLicense.
void UnlockLicense(int id, const std::string& kind);
// The level of the highest permit of that kind that is owned; 0 for none.
int LevelOnThisTime(std::string_view kind);
// Also gives the row's conditions: the shop level and the calendar days played, -1 where there is none.
LicenseState CheckLicenseState(int id, int& neededLevel, int& neededDays);
// True when a row of that name is owned.
bool CheckServerLockByName(std::string_view name);

void RecordUnlockLicenseName(const std::string& name);
void RecordMaxUnlockLicenseLevelID(int id, std::string_view kind);

}  // namespace UnlockData
