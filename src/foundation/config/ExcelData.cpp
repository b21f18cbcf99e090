/*
 * Turns the text of a CSV file into columns that map a row's id to its cell. LoadExcelFormCSV
 * reads the file, ExplainString cuts it into filled lines and trimmed fields, and TableBuilder
 * collects them. The order of the lines matters: the defaults are stored under the names, and the
 * rows need both.
 */
#include "foundation/config/ExcelData.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/config/ResPath.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace ExcelData {
namespace {

using Texts = std::vector<std::string>;

// Counted from 1 among the filled lines only, so the line numbers in the log fall behind the
// file's after a blank line.
enum LineNumber : size_t { commentLine = 1, namesLine, defaultsLine, firstRowLine };

Texts FilledLines(std::string text) {
  // A "\r\n" becomes two breaks, and the empty line between them is dropped below.
  std::ranges::replace(text, '\r', '\n');
  Texts lines = Split(text, '\n');
  std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
  return lines;
}

Texts TrimmedFields(std::string_view line) {
  Texts fields;
  for (const std::string& field : Split(line, ',')) fields.emplace_back(Trim(field));
  return fields;
}

class TableBuilder {
 public:
  void SetNames(Texts fields) {
    names = std::move(fields);
    for (const std::string& name : names) table.try_emplace(name);
  }

  void SetDefaults(const Texts& fields) {
    // ExplainString passes on only lines of one width, so fields is as long as names; without
    // names the loop does nothing.
    for (size_t i = 0; i < names.size(); ++i) defaults[names[i]] = fields[i];
  }

  void AddRow(const Texts& fields) {
    if (names.empty()) throw Error("the columns have no names");
    const std::string& id = fields.front();
    for (size_t i = 0; i < names.size(); ++i) {
      ConfigColumn& column = table[names[i]];
      // Checked per column, so a repeated id is warned about once for each column, and the last
      // row wins.
      if (column.Contains(id)) GameTool::LogWarning("重复的ID '" + id + "' 在字段 '" + names[i] + "' 中，覆盖旧值");
      column[id] = fields[i].empty() ? defaults[names[i]] : fields[i];
    }
  }

  ConfigTable table;

 private:
  Texts names;
  std::map<std::string, std::string> defaults;
};

}  // namespace

ConfigTable LoadExcelFormCSV(const std::string& name) {
  const std::string path = ResPath::CfgRes + name;
  const std::string file = path + ".csv";
  try {
    // A file that is not found counts as an empty one, and both end in the same error below.
    const std::string text = assets::Locate(file) ? assets::ReadFile(file) : "";
    if (!Trim(text).empty()) {
      GameTool::Log("找到数据表文件【" + name + "】，路径：" + path + "，开始解析");
      return ExplainString(text);
    }
    GameTool::LogError("配置表【" + name + "】读取失败或内容为空，路径：" + path);
  } catch (const Error& error) {
    GameTool::LogError("解析配置表【" + name + "】时发生错误: " + error.what());
  }
  return {};
}

ConfigTable ExplainString(std::string_view text) {
  const Texts lines = FilledLines(std::string(text));
  if (lines.size() < firstRowLine) {
    GameTool::LogError("配置表格式不正确，至少需要四行数据");
    return {};
  }

  // The comment line sets the width, and commas in it count: if it has 9 fields, a line of 8 is
  // logged and left out.
  const size_t columnCount = TrimmedFields(lines.front()).size();
  TableBuilder builder;
  for (size_t number = namesLine; number <= lines.size(); ++number) {
    const Texts fields = TrimmedFields(lines[number - 1]);
    if (fields.size() != columnCount) {
      GameTool::LogError(Format("第{0}行的列数不匹配预期列数({1})，实际列数({2})", number, columnCount, fields.size()));
    } else if (number == namesLine) {
      builder.SetNames(fields);
    } else if (number == defaultsLine) {
      builder.SetDefaults(fields);
    } else if (fields.front().empty()) {
      GameTool::LogWarning(Format("第{0}行的ID为空，跳过该行", number));
    } else {
      builder.AddRow(fields);
    }
  }
  return std::move(builder.table);
}

}  // namespace ExcelData
