/*
 * Gives the cells of the item table as text, numbers, types, icons and localized names. Cell reads
 * go through ReadInfo to DataController, and names go to LocalizationManager under a key such as
 * "item_7". The searches walk the ids from 0 up to ItemCount. The table has to be loaded first;
 * before that the count is 0 and the reads log errors.
 */
#include "foundation/config/ItemData.h"

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/Sprite.h"
#include "foundation/config/ResPath.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace ItemData {
namespace {

// The caller picks the parser, and a cell that it rejects gives the fallback. In the complaint,
// {0} to {3} are the id, the column, the cell's text and the fallback.
template <class Number>
Number ReadNumber(int id, const ColumnName& column, std::optional<Number> (*parse)(std::string_view), Number fallback,
                  std::string_view complaint) {
  const std::string cell = ReadInfo(id, column);
  const std::optional<Number> number = parse(cell);
  if (!number) GameTool::LogError(Format(complaint, id, column.text, cell, fallback));
  return number.value_or(fallback);
}

std::vector<int> IdsWhere(const std::function<bool(int)>& wanted) {
  std::vector<int> ids;
  // The row count serves as the upper bound, so the ids must run from 0 without a gap: with rows
  // 0, 1 and 5 the loop tries 0, 1 and 2 and misses 5.
  for (int id = 0; id < ItemCount(); ++id) {
    if (wanted(id)) ids.push_back(id);
  }
  return ids;
}

std::string NameKey(int id) { return Format("item_{0}", id); }

std::string_view ColorOf(E_GoodsType type) {
  switch (type) {
    case E_GoodsType::果蔬: return "#98FB98";
    case E_GoodsType::干: return "#D2B48C";
    case E_GoodsType::冰鲜: return "#87CEEB";
    case E_GoodsType::冷冻: return "#B0E0E6";
    default: return "white";
  }
}

// The brackets show the cell as it is written, not the type read from it, so a type that cannot be
// read stays visible in the log.
std::string GetItemHeader(int id) {
  return Format("[<color=#FFD700>#{0:D3}</color>] <b><size=13>{1}</size></b> <color={2}>[{3}]</color>", id,
                ReadItemName(id), ColorOf(ReadType(id)), ReadInfo(id, E_ItemKeyWord::type));
}

std::string GetItemDetails(int id) {
  return Format("【<color=#A9A9A9>单价：</color><color=#32CD32>{0:C2}</color>】|",
                ReadFloat(id, E_ItemKeyWord::price)) +
         Format("【<color=#A9A9A9>解锁：</color><color=#00BFFF>需求许可证 Lv.{0}</color>】|",
                ReadInt(id, E_ItemKeyWord::ul)) +
         "【<color=#A9A9A9>预制体：</color>" + ReadInfo(id, E_ItemKeyWord::prefabsname) + "】";
}

}  // namespace

int ItemCount() { return DataController::GetCfgCount(DataController::Instance().dicItem); }

std::string ReadInfo(int id, const ColumnName& column) {
  std::string cell = DataController::ReadCfg(DataController::Instance().dicItem, column, id);
  // A cell that exists but is empty is reported as well, since ReadCfg returns the same for both.
  if (cell.empty()) GameTool::LogError(Format("物品数据管理：物品ID {0} 读取失败", id));
  return cell;
}

int ReadInt(int id, const ColumnName& column, int fallback) {
  return ReadNumber(id, column, ParseInt, fallback,
                    "无法将物品ID {0} 的字段 '{1}' 的值 '{2}' 转换为整数，使用默认值 {3}");
}

float ReadFloat(int id, const ColumnName& column, float fallback) {
  return ReadNumber(id, column, ParseFloat, fallback,
                    "无法将物品ID {0} 的字段 '{1}' 的值 '{2}' 转换为浮点数，使用默认值 {3}");
}

E_GoodsType ReadType(int id) {
  const std::string cell = ReadInfo(id, E_ItemKeyWord::type);
  const std::optional<int> number = ParseInt(cell);
  for (const EnumMember& member : EnumMembers<E_GoodsType>()) {
    // The cell may hold the type's name or its number: "果蔬" and "1" give the same type. An empty
    // optional equals no number, so other text can match by name only.
    if (member.name == cell || member.value == number) return static_cast<E_GoodsType>(member.value);
  }
  return E_GoodsType::Null;
}

// Searches the list of goods instead of reading the type, so an id without a row is not logged as
// a failed read.
bool IsGoods(int id) { return std::ranges::count(GetValidGoodsIDs(), id) > 0; }

engine::Asset<engine::Sprite> LoadIcon(int id) {
  return ResourcesManager::Instance()->LoadResources<engine::Sprite>(ResPath::ItemImage +
                                                                     ReadInfo(id, E_ItemKeyWord::imgname));
}

std::string ReadItemName(int id) { return LocalizationManager::Instance()->GetItemString(NameKey(id)); }

void AddItemStringListener(int id, const StringListener& listener) {
  if (listener) LocalizationManager::Instance()->AddItemStringListener(NameKey(id), listener);
}

void RemoveItemNameCallBack(int id, const StringListener& listener) {
  // Unlike when adding, the manager may be gone by now, so it is tested before use.
  const Handle<LocalizationManager> localization = LocalizationManager::Instance();
  if (listener && localization) localization->RemoveStringListener(NameKey(id), listener);
}

std::vector<int> FindAllRacks(int doorNum) {
  const std::string_view sides = doorNum == 0 ? "" : doorNum == 1 ? "SINGLE" : "DOUBLE";
  return IdsWhere([&](int id) {
    // The sides are told from the name cell, which must contain the word in capitals. IsRack
    // leaves out 储物架, which comes after its range.
    return IsRack(ReadType(id)) && ReadInfo(id, E_ItemKeyWord::name).find(sides) != std::string::npos;
  });
}

const std::vector<int>& GetValidGoodsIDs() {
  // An empty result is not kept, so a call before the table is loaded does no lasting harm. Once
  // filled, the list stays as it is, even if the table is loaded again.
  static std::vector<int> cachedValidGoodsIDs;
  // This IsGoods is the global one, found through its argument's type; the one in this namespace
  // takes an int, to which a scoped enum does not convert.
  if (cachedValidGoodsIDs.empty()) cachedValidGoodsIDs = IdsWhere([](int id) { return IsGoods(ReadType(id)); });
  return cachedValidGoodsIDs;
}

void LogALLItem() {
  GameTool::Log("<color=#FF69B4>══════ 检 查 物 品 数 据 ══════</color>");
  GameTool::Log(Format("<b>共存在 {0} 件商品</b>", ItemCount()));
  GameTool::Log("<color=#808080>──────────────────────────────</color>");
  // Building the texts reads the type, price, permit level and template of each item, so bad cells
  // among them show up as errors here.
  for (int id = 0; id < ItemCount(); ++id) GameTool::Log(GetItemHeader(id) + "\n" + GetItemDetails(id) + "\n");
  GameTool::Log("<color=#FF69B4>════════ 检 查 完 成 ════════</color>");
}

}  // namespace ItemData
