/*
 * Loads the item and permit tables, with a frame's pause after each, and looks up their cells as
 * text.
 */
#include "foundation/config/DataController.h"

#include "engine/text/Format.h"
#include "foundation/config/ItemData.h"
#include "foundation/tools/Logging.h"

using namespace engine;

Routine DataController::LoadDataAsync() {
  GameTool::Log("CFG_Data控制", "开始读取并初始化数据");
  dicItem = ExcelData::LoadExcelFormCSV("ItemCfg");
  // Reads dicItem and the localized names, so both must be loaded by now.
  ItemData::LogALLItem();
  co_await NextFrame();
  dicLicense = ExcelData::LoadExcelFormCSV("LicenseCfg");
  co_await NextFrame();
  GameTool::LogDivider();
}

std::string DataController::ReadCfg(const std::optional<ConfigTable>& table, const ColumnName& column, int id) {
  if (!table) {
    GameTool::LogError("传入字典为空");
    return "";
  }
  const auto cells = table->find(column.text);
  const bool hasColumn = cells != table->end();
  // Rows are keyed by text: id 7 finds a row written "7" but not "007".
  if (const std::string* cell = hasColumn ? cells->second.Find(std::to_string(id)) : nullptr) return *cell;

  GameTool::LogError("CSV读取失败：" + (hasColumn ? Format("未在找到ID为【{0}】的【{1}】", id, column.text)
                                                  : "表格中并没有为【" + column.text + "】的属性"));
  return "";
}

int DataController::GetCfgCount(const std::optional<ConfigTable>& table) {
  // Counts the rows that have a cell under "ID"; it is not the highest id.
  return table && table->contains("ID") ? static_cast<int>(table->at("ID").size()) : 0;
}
