// The rules that keep the game winnable with the shipped tables.

#include <gmock/gmock.h>

#include "engine/text/StringTables.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/UnlockData.h"

namespace {

// Loads the item and license tables afresh for each test and offers lookups by type or kind. The
// lists come back in row order, so at(0) is the first row of a kind, and at() throws where a table
// has too few rows.
class TableRules : public testing::Test {
 protected:
  TableRules() {
    DataController::Instance().dicItem = ExcelData::LoadExcelFormCSV("ItemCfg");
    DataController::Instance().dicLicense = ExcelData::LoadExcelFormCSV("LicenseCfg");
  }

  static std::vector<int> ItemsOf(E_GoodsType type) {
    std::vector<int> ids;
    for (int id = 0; id < ItemData::ItemCount(); ++id) {
      if (ItemData::ReadType(id) == type) ids.push_back(id);
    }
    return ids;
  }

  static std::vector<int> PermitsOf(std::string_view kind) {
    std::vector<int> ids;
    for (int id = 0; id < UnlockData::ItemCount(); ++id) {
      if (UnlockData::ReadInfo(id, "type") == kind) ids.push_back(id);
    }
    return ids;
  }

  // A rack's "ul" is a permit's row, and 1 means always.
  static int GoodsLevelOfRack(int id) {
    const int permit = ItemData::ReadInt(id, "ul");
    if (permit == 1) return 1;
    // A rack under a permit of another kind gets INT_MAX, so it can never count as the earliest
    // rack for its goods.
    return UnlockData::ReadInfo(permit, "type") == LicenseKind::goods ? UnlockData::ReadInt(permit, "level") : INT_MAX;
  }
};

}  // namespace

TEST_F(TableRules, TheTutorialCanAffordAndReachWhatItAsksFor) {
  EXPECT_EQ(ItemData::ReadType(0), E_GoodsType::果蔬);
  EXPECT_EQ(ItemData::ReadInt(0, "oneitemcount"), 12);
  const int firstDryGoods = ItemsOf(E_GoodsType::干).at(0);
  // The price is per piece, so a whole box is price times count; 15 is half of the 30 that a new
  // game starts with.
  EXPECT_LE(ItemData::ReadFloat(firstDryGoods, "price") * ItemData::ReadInt(firstDryGoods, "oneitemcount"), 15);
  for (const int id : {0, firstDryGoods, ItemsOf(E_GoodsType::果蔬架).at(0), ItemsOf(E_GoodsType::干架).at(0)}) {
    EXPECT_EQ(ItemData::ReadInt(id, "ul"), 1) << id;
  }
  // The goods permit at(0) is one of the two free ones, so at(1) is the first that has to be
  // bought.
  EXPECT_LE(UnlockData::ReadInt(PermitsOf(LicenseKind::goods).at(1), "ul"), 2);
  EXPECT_LE(UnlockData::ReadInt(PermitsOf(LicenseKind::space).at(0), "ul"), 2);
}

TEST_F(TableRules, EveryItemHasANameAndAPriceThatCanBePaidInCents) {
  for (int id = 0; id < ItemData::ItemCount(); ++id) {
    SCOPED_TRACE(id);
    // The pattern is matched on the table's text, since a third decimal could no longer be told
    // reliably once the price is a float.
    EXPECT_THAT(ItemData::ReadInfo(id, "price"), testing::MatchesRegex("[0-9]+(\\.[0-9]{1,2})?"));
    EXPECT_THAT(ItemData::ReadFloat(id, "price"), testing::AllOf(testing::Gt(0), testing::Le(700)));
    EXPECT_TRUE(IsGoods(ItemData::ReadType(id)) || IsRack(ItemData::ReadType(id)));
    EXPECT_GE(ItemData::ReadInt(id, "oneitemcount"), 1);
    EXPECT_TRUE(engine::strings::Find("ItemNameTable", fmt::format("item_{}", id)));
  }
}

TEST_F(TableRules, RacksAreSingleOrDoubleAndOnSaleNoLaterThanTheirGoods) {
  EXPECT_FALSE(ItemData::FindAllRacks(1).empty() || ItemData::FindAllRacks(2).empty());
  // The argument 1 or 2 selects single or double racks and 0 selects all, so the sums agree only
  // if no rack falls outside the two sizes.
  EXPECT_EQ(ItemData::FindAllRacks(1).size() + ItemData::FindAllRacks(2).size(), ItemData::FindAllRacks(0).size());
  for (const int rack : ItemData::FindAllRacks(0)) {
    EXPECT_EQ(ItemData::ReadInt(rack, "oneitemcount"), 1);
    // The value is used as a row of the license table by GoodsLevelOfRack, so it must lie inside
    // that table.
    EXPECT_THAT(ItemData::ReadInt(rack, "ul"), testing::AllOf(testing::Ge(1), testing::Lt(UnlockData::ItemCount())));
  }

  using enum E_GoodsType;
  for (const auto& [goodsType, rackType] :
       std::map<E_GoodsType, E_GoodsType>{{干, 干架}, {果蔬, 果蔬架}, {冰鲜, 冰鲜架}, {冷冻, 冷冻架}}) {
    // Without any rack this stays INT_MAX, and every item of that goods type fails below. If the
    // earliest rack comes at level 3, goods of level 2 fail, as they would be on sale with nowhere
    // to put them.
    int firstRack = INT_MAX;
    for (const int rack : ItemsOf(rackType)) firstRack = std::min(firstRack, GoodsLevelOfRack(rack));
    for (const int goods : ItemsOf(goodsType)) {
      EXPECT_GE(ItemData::ReadInt(goods, "ul"), firstRack) << goods;
      // Goods permits are numbered from 1 without gaps, as another test checks, so their count is
      // also the highest level. ssize keeps the comparison signed.
      EXPECT_LE(ItemData::ReadInt(goods, "ul"), std::ssize(PermitsOf(LicenseKind::goods))) << goods;
    }
  }
}

TEST_F(TableRules, PermitsClimbWithoutGapsFromTheTwoFreeOnes) {
  for (const char* kind : {LicenseKind::goods, LicenseKind::space, LicenseKind::moneytable}) {
    int level = 0;
    // The expected level is counted up along with the rows, so a gap, a repeat or a wrong order in
    // the table fails at that row.
    for (const int id : PermitsOf(kind)) EXPECT_EQ(UnlockData::ReadInt(id, "level"), ++level) << id;
  }

  std::set<std::string> names;
  std::vector<int> free;
  for (int id = 0; id < UnlockData::ItemCount(); ++id) {
    SCOPED_TRACE(id);
    // insert reports false for a name already seen. Unique names matter to the services test too,
    // which uses them as map keys.
    EXPECT_TRUE(names.insert(UnlockData::ReadInfo(id, "name")).second);
    EXPECT_GE(UnlockData::ReadInt(id, "price"), 0);
    // Either column may be -1, but not both in one row.
    EXPECT_FALSE(UnlockData::ReadInt(id, "ul") == -1 && UnlockData::ReadInt(id, "ud") == -1);
    if (UnlockData::ReadInt(id, "ul") == 0) free.push_back(id);
  }
  EXPECT_THAT(free,
              testing::ElementsAre(PermitsOf(LicenseKind::goods).at(0), PermitsOf(LicenseKind::moneytable).at(0)));
}

TEST_F(TableRules, AllFourServicesAreOnSale) {
  std::map<std::string, int> prices;
  for (const int id : PermitsOf(LicenseKind::server))
    prices[UnlockData::ReadInfo(id, "name")] = UnlockData::ReadInt(id, "price");
  // Only the price of ClearLT is fixed; the other three just have to exist, and a fifth service
  // would fail.
  EXPECT_THAT(prices, testing::UnorderedElementsAre(testing::Key("CashierLT"), testing::Key("RemoverLT"),
                                                    testing::Key("CounterLT"), testing::Pair("ClearLT", 5)));
}
