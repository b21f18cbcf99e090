#pragma once

#include <functional>
#include <string>

// The list of the customers who have a record in the save: "count@id,sex;id,sex". The count is of slots, and a slot
// may be empty. A list too damaged to read counts as empty for those who write to it.
namespace CustomerIndex {

inline constexpr char SAVE_DATA_KEY[] = "IN_SHOP_NPC_DATA";
inline constexpr char logTitle[] = "NPC管理";

// Before the record is first written; afterwards it does nothing.
void SaveInShopNpcDataIndex(const std::string& npcID, int sex);
// The entry and the record.
void DeleteOneSaveData(const std::string& npcID);

// Damaged entries and the errors of `restore` are logged and passed over. It may delete entries.
void ForEachSaved(const std::function<void(const std::string& npcID, int sex)>& restore);

}  // namespace CustomerIndex
