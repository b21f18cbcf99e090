/*
 * Keeps the boxes as one JSON record per numbered key, with their number under a key of its own.
 * Saving rewrites the list from index 0 and clears what a longer, earlier list left behind;
 * loading walks the slots and passes over the gaps. SlotCount sets how far both of them go.
 */
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace {

constexpr std::string_view countKey = "CaseData_Count";
// Older saves have records beyond their count, and a damaged count must not stall the game.
constexpr int leastSlots = 99;
constexpr int mostSlots = 100'000;

std::string BoxKey(int index) { return "CaseData_" + std::to_string(index); }

int SlotCount() { return std::max(GameTool::GetIntWithin(countKey, 0, {0, mostSlots}), leastSlots); }

}  // namespace

void CaseData::Describe(JsonFields& json) { json("boxType", boxType)("type", type)("count", count)("price", price); }

void DataManager::SaveCaseDataList(const std::vector<CaseData>& boxes) {
  const int count = static_cast<int>(boxes.size());
  for (int index = 0; index < count; ++index) GameTool::SetString(BoxKey(index), ToJson(boxes[index]));
  // The store must still hold the old count here: with 120 stored and 40 boxes to save, this
  // clears 40 to 119, but with the 40 stored first it would stop at 98.
  for (int index = count, end = SlotCount(); index < end; ++index) DeleteCaseData(index);
  GameTool::SetInt(countKey, count);
  GameTool::LogWarning(logTitle, Format("数据管理：保存了{0}个箱子数据", count));
}

std::vector<CaseData> DataManager::GetCaseDataList() {
  std::vector<CaseData> boxes;
  for (int index = 0, end = SlotCount(); index < end; ++index) {
    if (const auto box = GameTool::LoadDataObj<std::optional<CaseData>>(BoxKey(index))) boxes.push_back(*box);
  }
  return boxes;
}

void DataManager::UpdateCaseData(int index, const CaseData& box) {
  if (GameTool::HasKey(BoxKey(index))) GameTool::SetString(BoxKey(index), ToJson(box));
}

void DataManager::DeleteCaseData(int index) { GameTool::DeleteKey(BoxKey(index)); }
