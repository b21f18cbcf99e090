#include "engine/scene/Template.h"
#include "foundation/config/GameDefine.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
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
    if (opensOnHide) UIManager::Instance()->ShowUI(*opensOnHide);
  }

 private:
  bool normal = false;
  std::optional<E_UiId> opensOnHide;
};
ENGINE_COMPONENT(BlankScreen);

class Screens : public testing::Test {
 protected:
  static void Define(E_UiId id, const std::string& fields) {
    test::WriteAsset(GameDefine::dicUIPrefabsName.at(id) + ".template.yaml",
                     fmt::format("{{Rect: {{anchor: fill}}, BlankScreen: {{uiId: {}, {}}}}}", EnumName(id), fields));
  }

  void SetUp() override {
    for (const E_UiId id : {HUD, SurpriseReward, TempRemoveAD, GuideMask}) Define(id, "normal: false");
    for (const E_UiId id : {ScreenControl, Counter}) Define(id, "normal: true");
    Define(Shop, "normal: true, opensOnHide: SurpriseReward");
    ui = SceneObject::Create(std::string(GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME)).AddComponent<UIManager>();
    ui->InitUIManager(Instantiate("ItemPrefabs/UI/Main.UI.Canvas"));
    ui->StartRoutine(ui->LoadDataAsync());
    ASSERT_TRUE(test::RunUntil([&] { return ui->HasInit(); }));
  }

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

  ui->ClearAllBeforeStack();
  ui->ReturnBeforeUI(Counter);
  EXPECT_THAT(Shown(), testing::ElementsAre(HUD, ScreenControl, SurpriseReward));
}

TEST_F(Screens, AScreenShownWhileAllAreHiddenStaysShown) {
  for (const E_UiId id : {Shop, HUD}) ui->ShowUI(id);
  ui->HideAllUI(true, false);
  EXPECT_THAT(Shown(), testing::ElementsAre(SurpriseReward));
}

TEST_F(Screens, AMissingTemplateIsAnErrorAndShowsNothing) {
  ui->ShowUI(StorageUnlock);
  EXPECT_FALSE(ui->SomeUIOnShow(StorageUnlock));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Load UI fail")));
}

}  // namespace
