/*
 * Checks the saved list of customers, a text such as 2@A,1;B,0: a slot count, then an id and a sex
 * for each slot. Save() writes both the list entry and the customer's own record, and Restored()
 * walks the list back. All steps share one key-value store, so each expectation depends on the
 * writes before it.
 */
#include "foundation/GameTool.h"
#include "npc/customers/CustomerIndex.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

using namespace CustomerIndex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void Save(const std::string& id, int sex) {
  SaveInShopNpcDataIndex(id, sex);
  GameTool::SetString(id, "record");
}

std::string Index() { return GameTool::GetString(SAVE_DATA_KEY); }

std::vector<std::string> Restored() {
  std::vector<std::string> ids;
  ForEachSaved([&](const std::string& id, int sex) {
    if (id == "Bad") throw engine::Error("broken");
    ids.push_back(id + std::to_string(sex));
  });
  return ids;
}

TEST(CustomerIndex, KeepsTheSavedFormWithItsEmptySlots) {
  Save("A", 1);
  Save("A", 1);
  EXPECT_EQ(Index(), "1@A,1");
  Save("B", 0);
  DeleteOneSaveData("B");
  // Deleting B empties its slot but keeps the separator and the count of 2, so C becomes slot 3.
  EXPECT_EQ(Index(), "2@A,1;");
  EXPECT_FALSE(GameTool::HasKey("B"));
  Save("C", 0);
  EXPECT_EQ(Index(), "3@A,1;;C,0");
  EXPECT_THAT(Restored(), ElementsAre("A1", "C0"));
  DeleteOneSaveData("A");
  DeleteOneSaveData("C");
  EXPECT_EQ(Index(), "1@");
}

TEST(CustomerIndex, DamageCostsOnlyWhatIsDamaged) {
  GameTool::SetString(SAVE_DATA_KEY, "9@A;B,x;Bad,1;C,1");
  // A has no sex, B's is no number and Bad throws in the callback; each is passed over, and C
  // still comes.
  EXPECT_THAT(Restored(), ElementsAre("C1"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("加载第 3 个NPC时出错: broken")));

  for (const char* damaged : {"rubbish", "x@A,1"}) {
    GameTool::SetString(SAVE_DATA_KEY, damaged);
    EXPECT_THAT(Restored(), testing::IsEmpty());
    EXPECT_EQ(test::TakeErrors().size(), 1u);
    SaveInShopNpcDataIndex("D", 0);
    EXPECT_EQ(Index(), "1@D,0");
  }
}

}  // namespace
