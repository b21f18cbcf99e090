#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

// A column's cells by row id, in the file's order, and a table's columns by name.
using ConfigColumn = engine::OrderedMap<std::string, std::string>;
using ConfigTable = std::map<std::string, ConfigColumn, std::less<>>;

// Reads the comma-separated tables: a comment line, the column names, the columns' defaults, then rows that start with
// their id. There is no quoting. Whatever is wrong is logged, and the row is skipped or the table comes back empty.
namespace ExcelData {

// From Cfg/NAME.csv.
ConfigTable LoadExcelFormCSV(const std::string& name);
// Throws when there are rows but no usable line of column names.
ConfigTable ExplainString(std::string_view text);

}  // namespace ExcelData
