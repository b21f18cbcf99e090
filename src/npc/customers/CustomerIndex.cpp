/*
 * Keeps a list of saved customers in one string under SAVE_DATA_KEY, so that they can be found and
 * restored one by one. Adding, deleting and restoring each read that string afresh, and the first
 * two write it back whole. No copy stays in memory between calls.
 */
#include "npc/customers/CustomerIndex.h"

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/saves/SavedRecords.h"

using namespace engine;

namespace CustomerIndex {
namespace {

struct Index {
  int count = 0;
  std::string entries = "-1";
};

std::optional<Index> Parse(std::string_view text) {
  const size_t separator = text.find('@');
  const std::optional<int> count = ParseInt(text.substr(0, separator));
  // Without a separator, substr has taken the whole text, and this check stops it before separator
  // + 1 wraps to 0. "2@7,0;9,1" gives count 2 and entries "7,0;9,1".
  if (separator == std::string::npos || !count || *count < 0) return std::nullopt;
  return Index{*count, std::string(text.substr(separator + 1))};
}

// A count and its slots; a slot that cannot be read costs only its customer, who is told as the index is read.
Index Saved() { return GameTool::ReadSaved<Index>(SAVE_DATA_KEY, Parse).value_or(Index()); }

void Save(size_t count, const std::string& entries) {
  GameTool::SetString(SAVE_DATA_KEY, Format("{0}@{1}", count, entries));
}

}  // namespace

void SaveInShopNpcDataIndex(const std::string& npcID, int sex) {
  // An id that already has a key is not listed again, so a new customer must be listed before its
  // own record is written.
  if (GameTool::HasKey(npcID)) return;
  const Index index = Saved();
  const std::string entry = Format("{0},{1}", npcID, sex);
  // At count 0 the entries are only the "-1" placeholder, which is replaced rather than appended
  // to.
  Save(static_cast<size_t>(index.count) + 1, index.count == 0 ? entry : index.entries + ";" + entry);
}

void DeleteOneSaveData(const std::string& npcID) {
  GameTool::DeleteKey(npcID);
  const std::vector<std::string> slots = Split(Saved().entries, ';');
  std::string kept;
  for (const std::string& slot : slots) {
    // Drops each slot with this id, duplicates included.
    if (slot.empty() || Split(slot, ',').front() == npcID) continue;
    kept += &slot == &slots.back() ? slot : slot + ";";
  }
  Save(Split(kept, ';').size(), kept);
}

void ForEachSaved(const std::function<void(const std::string& npcID, int sex)>& restore) {
  const Index index = Saved();
  GameTool::Log(logTitle, Format("共有【{0}】个存档NPC数据需要生成", index.count));

  const std::vector<std::string> slots = Split(index.entries, ';');
  // The smaller of count and slots ends the loop, so the placeholder, with count 0, is never read.
  for (int number = 1; number <= index.count && number <= std::ssize(slots); ++number) {
    const std::string& slot = slots[number - 1];
    const std::vector<std::string> idAndSex = Split(slot, ',');
    if (slot.empty()) {
      GameTool::LogWarning(logTitle, Format("第 {0} 个NPC数据为空，跳过", number));
    } else if (idAndSex.size() < 2) {
      GameTool::LogWarning(logTitle, Format("第 {0} 个NPC数据格式不正确，跳过", number));
    } else if (const std::optional<int> sex = ParseInt(idAndSex[1]); !sex) {
      GameTool::LogWarning(logTitle, Format("无法解析第 {0} 个NPC的性别，跳过", number));
    } else {
      // A customer whose restoring throws is logged, and the next one still gets its turn.
      try {
        restore(idAndSex[0], *sex);
      } catch (const std::exception& error) {
        GameTool::LogError(logTitle, Format("加载第 {0} 个NPC时出错: {1}", number, error.what()));
      }
    }
  }
}

}  // namespace CustomerIndex
