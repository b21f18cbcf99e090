/*
 * Feeds small CSV texts to the table reader and checks which rows survive, how fields convert and
 * what is logged.
 */
#include "foundation/config/ItemData.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ConfigTables, RowsTakeDefaultsAndBadOnesAreSkipped) {
  DataController::Instance().dicItem = ExcelData::ExplainString(
      "a,comment,,line\r\n\r\nID,name,type,price\r,,干,1.5\n"
      "0,Apple,果蔬,\n"
      "9,Too short\n"
      " 1 , Old , , 7 \n"
      ",No id,干,1\n"
      "1,Pear,,1e2\n"
      "2,Rack SINGLE,5,12.0\n"
      "3,Rack DOUBLE,冷冻架,1\n"
      "4,Store SINGLE,储物架,1");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("第5行的列数不匹配预期列数(4)，实际列数(2)"));

  EXPECT_EQ(ItemData::ItemCount(), 5);
  EXPECT_EQ(ItemData::ReadFloat(0, "price"), 1.5f);
  EXPECT_EQ(ItemData::ReadFloat(1, E_ItemKeyWord::price), 100);
  EXPECT_THAT(ItemData::GetValidGoodsIDs(), ElementsAre(0, 1));
  EXPECT_THAT(ItemData::FindAllRacks(0), ElementsAre(2, 3));
  EXPECT_THAT(ItemData::FindAllRacks(1), ElementsAre(2));
  EXPECT_THAT(ItemData::FindAllRacks(2), ElementsAre(3));

  // A decimal point makes the text no integer, so the given default of 8 comes back.
  EXPECT_EQ(ItemData::ReadInt(2, "price", 8), 8);
  EXPECT_EQ(ItemData::ReadType(5), E_GoodsType::Null);
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(HasSubstr("'12.0' 转换为整数，使用默认值 8"), HasSubstr("未在找到ID为【5】的【type】"),
                          HasSubstr("物品ID 5 读取失败")));
}

TEST(ConfigTables, AnUnusableFileGivesAnEmptyTableAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {" \n", "读取失败或内容为空"}, {"a\n\nID\n\n0\n", "至少需要四行数据"}, {"a,b\nID\n0,1\n0,1", "时发生错误"}};
  for (const auto& [text, complaint] : cases) {
    test::WriteAsset("Cfg/Tiny.csv", text);
    EXPECT_TRUE(ExcelData::LoadExcelFormCSV("Tiny").empty());
    EXPECT_THAT(test::TakeErrors(), testing::Contains(HasSubstr(complaint)));
  }
}
