/*
 * Tracks which permits and services are owned, in three pieces of state: a bought flag for the
 * rows looked at, the highest owned id of each chain, and a set of owned names. LoadData fills
 * them from the saved text; CheckLicenseHasBuy and UnlockLicense then change them, and SaveData
 * writes flags and chain ids back. The names are not saved but rebuilt from the flags.
 * UnlockLicense sends a service through StartService and a permit through RaiseChain before it
 * saves and announces.
 */
#include "foundation/player/UnlockData.h"

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "foundation/tools/Logging.h"
#include "npc/NpcManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"

using namespace engine;

namespace UnlockData {
namespace {

// The saved text is each chain's highest id and then every row that was looked at: 2;4;-1;-1;&0,True&1,False
constexpr std::string_view SAVE_KEY_NAME = "Licenses";
constexpr std::string_view olderSaveKey = "Licences";
constexpr int none = -1;

struct PermitChain {
  std::string_view kind;
  int highestId = none;
};

// Their order is the order of the ids in the saved text. Reordered, each chain would read
// another's id, which ReadHighestIds refuses because the row is of the wrong kind.
std::array<PermitChain, 4> chains = {
    {{LicenseKind::goods}, {LicenseKind::space}, {LicenseKind::warehouse}, {LicenseKind::moneytable}}};
// Presence matters as well as the value: a row that is missing was never asked about, so
// CheckLicenseHasBuy may still grant it; false means asked about and not owned.
OrderedMap<int, bool> dicLicenseBuyState;
// SaveData puts the names of bought permits in here too, not just those of services.
std::set<std::string, std::less<>> unlockServersName;

// Null for a kind without a chain, such as the services; callers rely on that to leave them out.
PermitChain* ChainOf(std::string_view kind) {
  const auto found = std::ranges::find(chains, kind, &PermitChain::kind);
  return found == chains.end() ? nullptr : &*found;
}

bool IsRow(int id) { return id >= 0 && id < ItemCount(); }
bool IsFree(int id) { return IsRow(id) && ReadInt(id, E_ItemKeyWord::ul) == 0; }
std::string KindOf(int id) { return ReadInfo(id, E_ItemKeyWord::type); }
std::string NameOf(int id) { return ReadInfo(id, E_ItemKeyWord::name); }

bool IsRecordedAsBought(int id) {
  const bool* bought = dicLicenseBuyState.Find(id);
  return bought && *bought;
}

// A cell that does not parse reads as -1, the same value as none, so CheckLicenseState takes it as
// no condition.
template <class Number>
Number ReadNumber(int id, const ColumnName& column, std::optional<Number> (*parse)(std::string_view),
                  std::string_view complaint) {
  const std::string cell = ReadInfo(id, column);
  const std::optional<Number> number = parse(cell);
  if (!number) GameTool::LogError(Format(complaint, id, column.text, cell));
  return number.value_or(-1);
}

// Each chain's highest id, -1 or a row of the chain's kind, followed by ";". One that is not is none.
void ReadHighestIds(std::string_view text, GameTool::RecordReach& reach) {
  std::vector<std::string> fields = Split(text, ';');
  if (fields.size() > chains.size() + 1 || !fields.back().empty()) {
    reach.Damage("highest ids", fmt::format("the text \"{}\"", text), "the first four");
  }
  // A short text such as "2;4;" is padded with empty fields, which the loop reports one by one and
  // takes as none.
  fields.resize(chains.size());
  for (size_t i = 0; i < chains.size(); ++i) {
    const int id = ParseInt(fields[i]).value_or(none);
    // An unreadable field also ends up as none through value_or, so the text itself is compared to
    // tell a real "-1" from damage.
    const bool read = (id == none && fields[i] == "-1") || (IsRow(id) && KindOf(id) == chains[i].kind);
    if (!read) reach.Damage(fmt::format("highest {} id", chains[i].kind), fmt::format("\"{}\"", fields[i]), "-1");
    chains[i].highestId = read ? id : none;
  }
}

// A row that was looked at: "id,True" or "id,False". One that is not is left out.
void ReadEntry(std::string_view text, GameTool::RecordReach& reach) {
  const std::vector<std::string> fields = Split(text, ',');
  const std::optional<int> id = fields.size() == 2 ? ParseInt(fields[0]) : std::nullopt;
  const std::optional<bool> bought = fields.size() == 2 ? ParseBool(fields[1]) : std::nullopt;
  if (id && bought) {
    // A row that is free by the table counts as bought even if the save says False. An id the
    // table does not have is kept too, and SaveData writes it out again.
    dicLicenseBuyState.Add(*id, *bought || IsFree(*id));
  } else {
    reach.Damage("entry", fmt::format("the text \"{}\"", text), "a row never looked at");
  }
}

// False when the text is empty, which the older key stands in for.
std::optional<bool> ReadSavedText(std::string_view text, GameTool::RecordReach& reach) {
  if (text.empty()) return false;
  const std::vector<std::string> sections = Split(text, '&');
  ReadHighestIds(sections.front(), reach);
  for (auto entry = sections.begin() + 1; entry != sections.end(); ++entry) ReadEntry(*entry, reach);
  return true;
}

// Runs after UnlockLicense has set the flag, so that clearing boxes can set it back to false. That
// service also returns before its name is recorded; otherwise CheckLicenseState would report it as
// bought from then on.
void StartService(int id) {
  const std::string name = NameOf(id);
  if (name == ServiceName::clearBoxes) {
    dicLicenseBuyState[id] = false;  // It can be bought again and again.
    EventDispatcher::TriggerEvent(E_MessageType::ClearAllEmptyBox);
    return;
  }
  RecordUnlockLicenseName(name);
  if (!NpcManager::instance) return;
  if (name == ServiceName::cashier) NpcManager::instance->EnableCashier();
  if (name == ServiceName::remover) NpcManager::instance->EnableRemover();
}

void AdvanceTutorial(std::string_view kind) {
  using enum E_TutorialState;
  if (kind == LicenseKind::goods) TutorialManager::Instance()->Advance(许可证, 进入货架购买页);
  if (kind == LicenseKind::space) TutorialManager::Instance()->Advance(商店拓展, 引导完成);
}

// False when the kind has no chain, or the chain is already further on.
bool RaiseChain(int id, std::string_view kind) {
  PermitChain* chain = ChainOf(kind);
  if (!chain || id <= chain->highestId) return false;
  chain->highestId = id;
  AdvanceTutorial(kind);
  return true;
}

}  // namespace

void LoadData() {
  dicLicenseBuyState.Clear();
  for (PermitChain& chain : chains) chain.highestId = none;
  // The older key is tried when the newer one is absent, unreadable or empty. SaveData always
  // writes four ids, at least "-1;-1;-1;-1;", so once a load has finished the newer text is no
  // longer empty.
  if (!GameTool::ReadSaved<bool>(SAVE_KEY_NAME, ReadSavedText).value_or(false)) {
    GameTool::ReadSaved<bool>(olderSaveKey, ReadSavedText);
  }

  // Ids must rise here, because the last bought row of a kind sets its chain: with 0, 1 and 5
  // bought it ends at 5, whatever highest id was saved. A saved id stands only where no row of
  // that kind is bought.
  for (int id = 0; id < ItemCount(); ++id) {
    if (!IsRecordedAsBought(id)) continue;
    RecordMaxUnlockLicenseLevelID(id, KindOf(id));
    RecordUnlockLicenseName(NameOf(id));
  }
  // As it was taken, so that what could not be read is told only once; a new game's is saved at once too.
  SaveData();
}

void SaveData() {
  std::string text;
  for (const PermitChain& chain : chains) text += Format("{0};", chain.highestId);
  for (const auto& [id, bought] : dicLicenseBuyState) {
    text += Format("&{0},{1}", id, GameTool::BoolText(bought));
    // An id from the save may lie outside the table, and such a row has no name to look up.
    if (bought && IsRow(id)) RecordUnlockLicenseName(NameOf(id));
  }
  GameTool::SetString(SAVE_KEY_NAME, text);
}

int ItemCount() { return DataController::GetCfgCount(DataController::Instance().dicLicense); }

std::string ReadInfo(int id, const ColumnName& column) {
  return DataController::ReadCfg(DataController::Instance().dicLicense, column, id);
}

int ReadInt(int id, const ColumnName& column) {
  return ReadNumber(id, column, ParseInt, "无法将物品ID {0} 的字段 '{1}' 的值 '{2}' 转换为整数");
}

float ReadFloat(int id, const ColumnName& column) {
  return ReadNumber(id, column, ParseFloat, "无法将物品ID {0} 的字段 '{1}' 的值 '{2}' 转换为float");
}

bool CheckLicenseHasBuy(int id) {
  // Add succeeds only for a row not seen before. UnlockLicense calls back into this method, and
  // the row is already there by then, so the second call goes straight to the answer and the
  // recursion ends.
  if (dicLicenseBuyState.Add(id, false)) {
    if (IsFree(id)) UnlockLicense(id, KindOf(id));
    SaveData();
  }
  return IsRecordedAsBought(id);
}

void UnlockLicense(int id, const std::string& kind) {
  if (CheckLicenseHasBuy(id)) return;
  dicLicenseBuyState[id] = true;

  const bool isService = kind == LicenseKind::server;
  if (isService) StartService(id);
  std::string detail = "但该许可证ID低于最高解锁许可证ID等级";
  // A service has no chain to raise and is announced in any case, with level 0 from
  // LevelOnThisTime. For a permit the chain is raised first, so that the event carries the new
  // level.
  if (isService || RaiseChain(id, kind)) {
    SaveData();
    EventDispatcher::TriggerEvent(E_MessageType::OnUpgradeLicense, LevelOnThisTime(kind), kind);
    detail = kind + "类许可证设置最高ID为" + std::to_string(id);
  }
  GameTool::LogWarning(Format("成功解锁[{0}]许可证:{1},{2}", kind, id, detail));
}

int LevelOnThisTime(std::string_view kind) {
  const PermitChain* chain = ChainOf(kind);
  return chain && chain->highestId != none ? ReadInt(chain->highestId, "level") : 0;
}

// Grants nothing, unlike CheckLicenseHasBuy. A row whose flag says bought leaves both conditions
// at -1. With a level of 5 and days of -1, the shop level alone decides, but a row with neither is
// a mistake in the table and stays locked.
LicenseState CheckLicenseState(int id, int& neededLevel, int& neededDays) {
  neededLevel = neededDays = none;
  if (IsRecordedAsBought(id)) return LicenseState::Bought;

  neededLevel = ReadInt(id, E_ItemKeyWord::ul);
  neededDays = ReadInt(id, "ud");
  if (neededLevel == none && neededDays == none) {
    GameTool::LogError("许可证数据管理", Format("许可证ID:{0} 解锁条件设置错误，结束等级与解锁天数均没有有效值", id));
    return LicenseState::Locked;
  }
  // A service is owned by name, so any other row with the same name counts as bought too.
  if (KindOf(id) == LicenseKind::server && CheckServerLockByName(NameOf(id))) return LicenseState::Bought;
  const bool conditionsMet =
      DataManager::GetCurrentLevel() >= neededLevel && TimeManager::Instance()->PlayDays() >= neededDays;
  return conditionsMet ? LicenseState::Available : LicenseState::Locked;
}

bool CheckServerLockByName(std::string_view name) { return unlockServersName.contains(name); }

void RecordUnlockLicenseName(const std::string& name) { unlockServersName.insert(name); }

// Sets the id without comparing, so it can also lower a chain; RaiseChain is the one that only
// goes up.
void RecordMaxUnlockLicenseLevelID(int id, std::string_view kind) {
  if (PermitChain* chain = ChainOf(kind)) chain->highestId = id;
}

}  // namespace UnlockData
