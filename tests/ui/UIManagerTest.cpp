/*
 * Runs a real UIManager over small made-up screens and checks which of them are up after windows
 * are shown, closed or hidden together. The fixture first writes the screens' templates, then
 * starts the manager and waits until it has loaded; the tests call the manager and compare what
 * Shown returns. BlankScreen plays both kinds of screen, normal windows that replace one another
 * and screens kept above them. NumberedList serves the last test, which follows a scrolling list
 * while its rows are built.
 */
#include "engine/scene/Template.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/config/GameDefine.h"
#include "foundation/managers/CoroutineController.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "ui/framework/BaseScrollViewUI.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using enum E_UiId;

// A screen with no content, that may open another as it closes.
class BlankScreen : public BaseUI {
 public:
  void Describe(Fields& fields) override {
    BaseUI::Describe(fields);
    fields("normal", normal);
    fields("opensOnHide", opensOnHide);
  }
  void UiInfoInit() override { normal ? DeclareNormalWindow(uiId) : DeclareKeptAbove(uiId); }
  void HideUI() override {
    BaseUI::HideUI();
    // Comes after the base class has hidden this screen, so the manager is asked to show one
    // screen while it may still be busy hiding others.
    if (opensOnHide) UIManager::Instance()->ShowUI(*opensOnHide);
  }

 private:
  bool normal = false;
  std::optional<E_UiId> opensOnHide;
};
ENGINE_COMPONENT(BlankScreen);

// A list that builds its rows as soon as it is built, and names each row after the index that filled it.
class NumberedList : public BaseScrollViewUI {
 public:
  void Describe(Fields& fields) override {
    BaseUI::Describe(fields);
    fields("rowName", rowName);
    fields("rows", rows);
  }
  void UiInfoInit() override { DeclareKeptAbove(uiId); }
  void UIInit() override {
    ItemInit(rowName, rows, {this, [this] { ++completions; }});
  }

  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    if (playerItemContent) {
      for (const auto& row : playerItemContent->Children()) names.push_back(row->Name());
    }
    return names;
  }
  void Refresh() { RefreshAllItemInfo(); }

  int completions = 0;

 protected:
  void UpdateItemInfo(SceneObject& item, int infoIndex) override { item.SetName(std::to_string(infoIndex)); }

 private:
  std::string rowName;
  int rows = 0;
};
ENGINE_COMPONENT(NumberedList);

class Screens : public testing::Test {
 protected:
  static void Define(E_UiId id, const std::string& fields) {
    // Doubled braces print as single ones, so with the fields from SetUp, Shop gets a BlankScreen
    // with uiId: Shop, normal: true, opensOnHide: SurpriseReward.
    test::WriteAsset(GameDefine::dicUIPrefabsName.at(id) + ".template.yaml",
                     fmt::format("{{Rect: {{anchor: fill}}, BlankScreen: {{uiId: {}, {}}}}}", EnumName(id), fields));
  }

  void SetUp() override {
    for (const E_UiId id : {HUD, SurpriseReward, TempRemoveAD, GuideMask}) Define(id, "normal: false");
    for (const E_UiId id : {ScreenControl, Counter}) Define(id, "normal: true");
    Define(Shop, "normal: true, opensOnHide: SurpriseReward");
    SceneObject& root = SceneObject::Create(std::string(GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME));
    root.AddComponent<CoroutineController>();
    ui = root.AddComponent<UIManager>();
    ui->InitUIManager(Instantiate("ItemPrefabs/UI/Main.UI.Canvas"));
    ui->StartRoutine(ui->LoadDataAsync());
    ASSERT_TRUE(test::RunUntil([&] { return ui->HasInit(); }));
  }

  // Lists the screens in the fixed order of this loop, not in the order they were shown, and
  // expectations must follow it. Each is also checked against the scene, so that the manager's
  // record and the active objects cannot drift apart unnoticed.
  std::vector<E_UiId> Shown() const {
    std::vector<E_UiId> shown;
    for (const E_UiId id : {HUD, ScreenControl, Shop, Counter, SurpriseReward}) {
      EXPECT_EQ(ui->SomeUIOnShow(id), ui->TryGetUIScript(id)->Object().IsActiveInHierarchy()) << EnumName(id);
      if (ui->SomeUIOnShow(id)) shown.push_back(id);
    }
    return shown;
  }

  Handle<UIManager> ui;
};

TEST_F(Screens, ClosingAWindowReturnsToTheOneItHid) {
  for (const E_UiId id : {NullUI, ScreenControl, Counter, Shop}) ui->ShowUI(id);
  EXPECT_THAT(Shown(), testing::ElementsAre(HUD, Shop));
  ui->ReturnBeforeUI(Shop);
  EXPECT_THAT(Shown(), testing::ElementsAre(HUD, Counter, SurpriseReward));

  // With the stack cleared there is no window to go back to, and ScreenControl comes up instead.
  ui->ClearAllBeforeStack();
  ui->ReturnBeforeUI(Counter);
  EXPECT_THAT(Shown(), testing::ElementsAre(HUD, ScreenControl, SurpriseReward));
}

TEST_F(Screens, TheBackStackKeepsItsFiveOldestGroups) {
  // Each window after the first puts the one before it on the stack, six in all. The first five
  // are kept and end in ScreenControl, so closing Shop returns to that and not to the Counter
  // shown last. Closing ScreenControl then returns to the fourth, a Counter.
  for (const E_UiId id : {ScreenControl, Counter, ScreenControl, Counter, ScreenControl, Counter, Shop}) {
    ui->ShowUI(id);
  }
  ui->ReturnBeforeUI(Shop);
  EXPECT_THAT(Shown(), testing::ElementsAre(ScreenControl, SurpriseReward)) << "the sixth group was dropped";
  ui->ReturnBeforeUI(ScreenControl);
  EXPECT_THAT(Shown(), testing::ElementsAre(Counter, SurpriseReward));
}

TEST_F(Screens, AScreenShownWhileAllAreHiddenStaysShown) {
  for (const E_UiId id : {Shop, HUD}) ui->ShowUI(id);
  // Hiding Shop opens SurpriseReward while HideAllUI is still at work, and it must not be swept
  // away with the others.
  ui->HideAllUI(true, false);
  EXPECT_THAT(Shown(), testing::ElementsAre(SurpriseReward));
}

TEST_F(Screens, AMissingTemplateIsAnErrorAndShowsNothing) {
  ui->ShowUI(StorageUnlock);
  EXPECT_FALSE(ui->SomeUIOnShow(StorageUnlock));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Load UI fail")));
}

TEST_F(Screens, AListBuildsARowEachFrameAndThenCountsAsReady) {
  struct Case {
    E_UiId id;
    int rows;
    const char* rowName;
    std::vector<std::string> firstFrame, built;
  };
  const Case cases[] = {
      {ProfitActivity, 3, "Row", {"0"}, {"0", "1", "2"}},
      {AchiMission, 0, "Row", {}, {}},
      {PrizeWheel, 2, "Missing", {}, {}},
  };
  for (const Case& c : cases) {
    test::WriteAsset(
        GameDefine::dicUIPrefabsName.at(c.id) + ".template.yaml",
        fmt::format("{{Rect: {{anchor: fill}}, NumberedList: {{uiId: {}, rowName: {}, rows: {}}}, "
                    "children: [{{use: UI/ScrollList, change: {{Content: {{children: [{{name: Row}}]}}}}}}]}}",
                    EnumName(c.id), c.rowName, c.rows));
    const auto list = ui->TryGetUIScript<NumberedList>(c.id);
    // No frame has been run since the list was built, so the first row has to come from the
    // building itself; the others follow in the frames run below.
    EXPECT_EQ(list->RowNames(), c.firstFrame) << EnumName(c.id);
    test::RunFrames(5);
    EXPECT_EQ(list->RowNames(), c.built) << EnumName(c.id);
    const bool fine = c.rowName == std::string("Row");
    EXPECT_EQ(list->HasInit(), fine) << EnumName(c.id);
    EXPECT_EQ(list->completions, fine ? 1 : 0) << EnumName(c.id);
  }
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Missing")));

  const auto list = ui->TryGetUIScript<NumberedList>(ProfitActivity);
  // Puts row 2 in front, which gives 2, 0, 1. A refresh by place names them 0, 1, 2 again, while
  // one that followed the old indices would keep 2, 0, 1.
  list->Object().GetComponentInChildren<ScrollView>()->Content().Object().Child(2).SetAsFirstSibling();
  list->Refresh();
  EXPECT_EQ(list->RowNames(), (std::vector<std::string>{"0", "1", "2"})) << "rows are refreshed by their place";
}

}  // namespace
