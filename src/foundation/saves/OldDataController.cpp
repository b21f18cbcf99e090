/*
 * Turns the racks of an older save into records the game can use now. StartHandleOldData looks for
 * the old keys, parses each JSON record and converts the usable ones into allOldRack, where
 * AllOldRack hands them out. The old keys stay in the store until DeleteOldRackKeys is called, so
 * until then the next start can convert them again.
 */
#include "foundation/saves/OldDataController.h"

#include "engine/text/Json.h"
#include "foundation/GameTool.h"

using namespace engine;

namespace OldDataController {
namespace {

constexpr std::string_view countKey = "StorageData_Count";
constexpr std::string_view logTitle = "旧存档数据控制";
constexpr int usualIndices = 99;
constexpr int mostIndices = 10'000;  // Against a damaged count.
constexpr float farthestSoundPosition = 35;

// By the old kind's number.
constexpr std::array templateNames = {"果蔬货架.0", "果蔬货架.1", "干货架.0", "干货架.1", "冰箱.0", "冰箱.1", "冰柜.0"};

struct RackData {
  void Describe(JsonFields& json) { json("type", type)("count", count); }

  int type = -1;
  int count = 0;
};

struct StorageData {
  // The quoted names are the keys in the old JSON; a member may be renamed, its key may not.
  void Describe(JsonFields& json) {
    json("type", type)("name", name)("pos", pos)("rot", rot)("canUsed", canUsed)("racks", racks);
  }

  int type = 0;
  std::string name;
  std::string pos;  // "x,z"
  std::string rot;  // The yaw.
  bool canUsed = true;
  std::vector<RackData> racks;
};

// Convert only appends, and nothing empties the list, so running StartHandleOldData twice while
// the old keys exist would double the racks.
std::vector<OldRack> allOldRack;

void Log(std::string_view text) { GameTool::Log(logTitle, text, "FFD800FF"); }
void LogError(std::string_view text) { GameTool::LogError(fmt::format("{}{}", logTitle, text)); }

std::string RackKey(int index) { return fmt::format("StorageData_{}", index); }

bool HasOldRacks() {
  for (int index = 0; index < usualIndices; ++index) {
    if (GameTool::HasKey(RackKey(index))) return true;
  }
  return GameTool::HasKey(countKey);
}

std::vector<StorageData> ReadOldRecords() {
  const int count = GameTool::GetIntWithin(countKey, 0, {0, mostIndices});
  Log(fmt::format("检测到【{}】个旧货架，正在解析", count));
  std::vector<StorageData> records;
  // A count of 3 still tries indices 1 to 99, and a count of 150 goes on to 150. Numbers without a
  // record are skipped.
  for (int index = 1; index <= std::clamp(count, usualIndices, mostIndices); ++index) {
    const std::string text = GameTool::GetString(RackKey(index));
    if (text.empty()) continue;
    LogError("（旧货架数据）" + text);
    try {
      records.push_back(FromJson<StorageData>(text));
    } catch (const JsonError&) {
      continue;  // Its text is in the log.
    }
  }
  Log(fmt::format("从Json中解析到{}个旧货架", records.size()));
  return records;
}

void Convert(const StorageData& old) {
  const std::vector<std::string> place = Split(old.pos, ',');
  const auto x = ParseFloat(place[0]);
  const auto z = place.size() > 1 ? ParseFloat(place[1]) : std::nullopt;
  const auto yaw = ParseFloat(old.rot);
  // All or nothing: a rack without a readable x, z and yaw, or with an unknown type, is dropped.
  // The range check also guards the look-up in templateNames below.
  if (!x || !z || !yaw || old.type < 0 || old.type >= std::ssize(templateNames)) return;
  Log(fmt::format("旧货架名称：{},类别：{},位置：({:.2f}, 0.00, {:.2f}),旋转：{},可用：{}", old.name, old.type, *x, *z,
                  old.rot, GameTool::BoolText(old.canUsed)));

  RackItemData record{.OnSet = old.canUsed};
  record.RecordPosAndRot({*x, 0, *z}, FromEuler({0, *yaw, 0}));
  std::string contents = "内容物品：";
  // Bound by member order, so a RackData's type is the goods id here.
  for (const auto& [goods, count] : old.racks) {
    record.RackLayoutDatas.push_back({goods, count});
    contents += fmt::format("[物品ID:{},数量:{}]", goods, count);
  }
  Log(contents);
  // Such a rack is reported but kept: x 30 and z 20 lie about 36.1 from the origin, beyond the 35.
  if (const float distance = std::hypot(*x, *z); distance > farthestSoundPosition) {
    LogError(fmt::format("出现了一个位置问题货架，距离：{}", distance));
  }
  allOldRack.push_back({std::move(record), templateNames[old.type]});
}

void FixOldRackData() {
  if (HasOldRacks()) std::ranges::for_each(ReadOldRecords(), Convert);
}

void OtherAbandDataKey() { GameTool::DeleteKey("CurrentShopLevel"); }

}  // namespace

void StartHandleOldData() {
  Log("开始检索旧数据");
  FixOldRackData();
  OtherAbandDataKey();
  Log("旧数据处理结束");
  GameTool::LogDivider();
}

const std::vector<OldRack>& AllOldRack() { return allOldRack; }

void DeleteOldRackKeys() {
  for (int index = 0; index < usualIndices; ++index) GameTool::DeleteKey(RackKey(index));
  GameTool::DeleteKey(countKey);
}

}  // namespace OldDataController
