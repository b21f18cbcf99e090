#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"
#include "foundation/config/ExcelData.h"
#include "foundation/config/SharedEnums.h"
#include "foundation/managers/Singleton.h"

// A column, given as a text or as a key word.
struct ColumnName {
  ColumnName(const char* text) : text(text) {}
  ColumnName(std::string text) : text(std::move(text)) {}
  ColumnName(E_ItemKeyWord keyWord) : text(engine::EnumName(keyWord)) {}

  std::string text;
};

// Holds the two configuration tables. ItemData and UnlockData read them with types.
class DataController : public Singleton<DataController> {
 public:
  engine::Routine LoadDataAsync();

  // Empty, with an error, when there is no such table, column or row.
  static std::string ReadCfg(const std::optional<ConfigTable>& table, const ColumnName& column, int id);
  static int GetCfgCount(const std::optional<ConfigTable>& table);

  // Both are absent until they are loaded.
  std::optional<ConfigTable> dicItem;
  std::optional<ConfigTable> dicLicense;
};
