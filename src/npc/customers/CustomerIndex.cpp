#include "npc/customers/CustomerIndex.h"

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"

using namespace engine;

namespace CustomerIndex {
namespace {

struct Index {
  int count = 0;
  std::string entries = "-1";
};

std::string SavedText() { return GameTool::GetString(SAVE_DATA_KEY, "0@-1"); }

std::optional<Index> Parse(const std::string& text) {
  const size_t separator = text.find('@');
  const std::optional<int> count = ParseInt(text.substr(0, separator));
  if (separator == std::string::npos || !count) return std::nullopt;
  return Index{*count, text.substr(separator + 1)};
}

Index LoadForWriting() {
  const std::optional<Index> index = Parse(SavedText());
  return index && index->count >= 0 ? *index : Index();
}

void Save(size_t count, const std::string& entries) {
  GameTool::SetString(SAVE_DATA_KEY, Format("{0}@{1}", count, entries));
}

}  // namespace

void SaveInShopNpcDataIndex(const std::string& npcID, int sex) {
  if (GameTool::HasKey(npcID)) return;
  const Index index = LoadForWriting();
  const std::string entry = Format("{0},{1}", npcID, sex);
  Save(static_cast<size_t>(index.count) + 1, index.count == 0 ? entry : index.entries + ";" + entry);
}

void DeleteOneSaveData(const std::string& npcID) {
  GameTool::DeleteKey(npcID);
  const std::vector<std::string> slots = Split(LoadForWriting().entries, ';');
  std::string kept;
  for (const std::string& slot : slots) {
    if (slot.empty() || Split(slot, ',').front() == npcID) continue;
    kept += &slot == &slots.back() ? slot : slot + ";";
  }
  Save(Split(kept, ';').size(), kept);
}

void ForEachSaved(const std::function<void(const std::string& npcID, int sex)>& restore) {
  const std::string text = SavedText();
  if (text.empty()) return GameTool::Log(logTitle, "无顾客NPC存档数据");
  if (text.find('@') == std::string::npos) return GameTool::LogError(logTitle, "存档数据格式不正确");
  const std::optional<Index> index = Parse(text);
  if (!index) return GameTool::LogError(logTitle, "无法解析存档NPC数量");
  GameTool::Log(logTitle, Format("共有【{0}】个存档NPC数据需要生成", index->count));

  const std::vector<std::string> slots = Split(index->entries, ';');
  for (int number = 1; number <= index->count && number <= std::ssize(slots); ++number) {
    const std::string& slot = slots[number - 1];
    const std::vector<std::string> idAndSex = Split(slot, ',');
    if (slot.empty()) {
      GameTool::LogWarning(logTitle, Format("第 {0} 个NPC数据为空，跳过", number));
    } else if (idAndSex.size() < 2) {
      GameTool::LogWarning(logTitle, Format("第 {0} 个NPC数据格式不正确，跳过", number));
    } else if (const std::optional<int> sex = ParseInt(idAndSex[1]); !sex) {
      GameTool::LogWarning(logTitle, Format("无法解析第 {0} 个NPC的性别，跳过", number));
    } else {
      try {
        restore(idAndSex[0], *sex);
      } catch (const std::exception& error) {
        GameTool::LogError(logTitle, Format("加载第 {0} 个NPC时出错: {1}", number, error.what()));
      }
    }
  }
}

}  // namespace CustomerIndex
