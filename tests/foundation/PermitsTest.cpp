/*
 * Tests how permits are bought, saved and restored, on a table of six rows put in after the game
 * has started. The saved text begins with four numbers, each the ID of the latest row bought in
 * one kind or -1, and goes on with &ID,True or &ID,False for rows asked about or bought. Several
 * tests set that text directly and load it again.
 */
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "foundation/saves/SavedValues.h"
#include "playtest/player/Run.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

using testing::ElementsAre;

namespace {

class Permits : public testing::Test {
 protected:
  // The values are the IDs of the table below and have to stay in step with it.
  enum Row { freeGoods, goods2, goods3, space1, cashier, clear };

  Permits() {
    playtest::StartGame({.dataFolder = test::TempFolder()});
    // The third line of the text holds the defaults: Snacks leaves ud blank and so gets -1.
    DataController::Instance().dicLicense = ExcelData::ExplainString(
        ",,,,,,\nID,name,type,level,ul,ud,price\n,,,1,1,-1,1\n"
        "0,Basics,goods,1,0,,\n1,Snacks,goods,2,2,,49.5\n2,Dairy,goods,3,-1,1,dear\n3,Room,space,1,,,\n"
        "4,CashierLT,server,,,,\n5,ClearLT,server,,,,");
    EventDispatcher::AddListener(E_MessageType::OnUpgradeLicense, [this](int level, const std::string& kind) {
      announced.push_back(fmt::format("{} {}", kind, level));
    });
  }

  static void Load(const std::string& text) {
    GameTool::SetString("Licenses", text);
    UnlockData::LoadData();
  }

  std::vector<std::string> announced;
};

}  // namespace

TEST_F(Permits, TheFirstQuestionGrantsAFreeOneAndPurchasesAreSavedInOrder) {
  EXPECT_EQ(GameTool::GetString("Licenses"), "-1;-1;-1;-1;");
  EXPECT_EQ(UnlockData::LevelOnThisTime("goods"), 0);
  EXPECT_FALSE(UnlockData::CheckLicenseHasBuy(goods3));
  // Asking is enough to obtain the free row, hence goods 1 without a call of UnlockLicense. The
  // second purchase of goods2 announces nothing. The saved 1 is that row's ID, not its level.
  EXPECT_TRUE(UnlockData::CheckLicenseHasBuy(freeGoods));
  for (int i = 0; i < 2; ++i) UnlockData::UnlockLicense(goods2, "goods");
  EXPECT_THAT(announced, ElementsAre("goods 1", "goods 2"));
  EXPECT_EQ(GameTool::GetString("Licenses"), "1;-1;-1;-1;&2,False&0,True&1,True");
}

TEST_F(Permits, ClearingCanBeBoughtAgainAndTheCashierStaysBought) {
  int cleared = 0;
  EventDispatcher::AddListener(E_MessageType::ClearAllEmptyBox, [&] { ++cleared; });
  // ClearLT takes effect at each purchase and stays False, so it can be bought again; a service
  // leaves the four numbers alone.
  for (const Row service : {clear, clear, cashier}) UnlockData::UnlockLicense(service, "server");
  EXPECT_EQ(cleared, 2);
  EXPECT_FALSE(UnlockData::CheckServerLockByName("ClearLT"));
  EXPECT_TRUE(UnlockData::CheckServerLockByName("CashierLT"));
  EXPECT_EQ(GameTool::GetString("Licenses"), "-1;-1;-1;-1;&5,False&4,True");
}

TEST_F(Permits, TheOlderKeyIsRead) {
  GameTool::SetString("Licences", "1;3;-1;-1;&4,True");
  // An empty Licenses sends the loader to the older spelling, where ID 1 means goods2 and so level
  // 2.
  Load("");
  EXPECT_EQ(UnlockData::LevelOnThisTime("goods"), 2);
  EXPECT_TRUE(UnlockData::CheckServerLockByName("CashierLT"));
}

// Each is told in one line, and what was taken is saved, so that it is told only once.
TEST_F(Permits, ADamagedTextKeepsWhatCanBeRead) {
  // Among the leading numbers 99 names no row and 3 a space row, so neither counts for goods. In
  // the last text the entry 2,True is enough for level 3, though the part before it cannot be
  // read.
  const struct {
    const char* text;
    int goodsLevel;
    bool damaged;
  } cases[] = {{"rubbish", 0, true},
               {"1;", 2, true},
               {"99;-7;x;;", 0, true},
               {"3;-1;-1;-1;", 0, true},
               {"-1;-1;-1;-1;&0,False", 1, false},
               {"?&2,True&2,True&1,True&99,True&x&,", 3, true}};
  for (const auto& [text, goodsLevel, damaged] : cases) {
    Load(text);
    EXPECT_EQ(UnlockData::LevelOnThisTime("goods"), goodsLevel) << text;
    const std::vector<std::string> errors = test::TakeErrors();
    EXPECT_EQ(errors.size(), damaged ? 1 : 0) << text;
    if (damaged) EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Licenses's "))) << text;
    UnlockData::LoadData();
    EXPECT_EQ(UnlockData::LevelOnThisTime("goods"), goodsLevel) << text;
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty()) << text;
  }
}

TEST_F(Permits, RowsWaitForTheirLevelAndTheirDays) {
  int level = 0, days = 0;
  EXPECT_EQ(UnlockData::CheckLicenseState(goods2, level, days), LicenseState::Locked);
  EXPECT_EQ(std::pair(level, days), std::pair(2, -1));
  DataManager::AddLevel(1);
  EXPECT_EQ(UnlockData::CheckLicenseState(goods2, level, days), LicenseState::Available);
  // goods3 also asks for a day, its ud being 1, so the higher level alone does not open it.
  EXPECT_EQ(UnlockData::CheckLicenseState(goods3, level, days), LicenseState::Locked);
  UnlockData::UnlockLicense(goods2, "goods");
  EXPECT_EQ(UnlockData::CheckLicenseState(goods2, level, days), LicenseState::Bought);

  EXPECT_EQ(UnlockData::ReadFloat(goods2, "price"), 49.5f);
  EXPECT_EQ(UnlockData::ReadFloat(goods3, "price"), -1);
  EXPECT_THAT(test::TakeErrors(), ElementsAre("无法将物品ID 2 的字段 'price' 的值 'dear' 转换为float"));
}
