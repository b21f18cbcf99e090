/*
 * Checks an item's highlight and its name without a player acting on it. The highlight tests work
 * on bare objects and read the outline directly, while the name test needs the running game for
 * its language tables.
 */
#include "engine/render/Outline.h"
#include "foundation/locale/LocalizationManager.h"
#include "shopfloor/player/Yard.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;

constexpr Color red{1, 0, 0};

TEST(WorldItem, AForcedHighlightIsCappedKeptAndRemembered) {
  SceneObject& object = test::Make("{BaseItem: {}, children: [{active: false, MeshRenderer: {mesh: {box: 1}}}]}");
  BaseItem& item = *object.GetComponent<BaseItem>();
  const Outline& outline = *object.Child(0).GetComponent<Outline>();
  EXPECT_FALSE(item.IsLit());

  // The width of 25 is cut to 10, and the last argument keeps the light on, so LightDown has no
  // effect until CancelKeepLight.
  item.SetHightLightShow(red, 25, true);
  item.LightDown();
  EXPECT_TRUE(item.IsLit());
  EXPECT_EQ(outline.width, 10);

  item.CancelKeepLight();
  EXPECT_FALSE(item.IsLit());
  // No colour is passed here; the red from the earlier call is used again.
  item.LightUp();
  EXPECT_EQ(outline.color, red);
}

TEST(WorldItem, WithoutAMeshItComplainsOnceAndGoesUnlit) {
  BaseItem& item = *test::Make("BaseItem: {}").GetComponent<BaseItem>();
  item.SetHightLightShow(red, 2, false);
  item.LightUp();
  item.LightDown();
  // Three calls that would need a mesh, but one error between them.
  EXPECT_EQ(test::TakeErrors().size(), 1);
}

TEST(WorldItem, ItsNameFollowsTheLanguage) {
  yard::Start();
  const auto item =
      test::Make("{MeshRenderer: {mesh: {box: 1}}, BaseItem: {myNameID: item_0}}").GetComponent<BaseItem>();
  LocalizationManager& locale = *LocalizationManager::Instance();
  const std::string english = item->ItemName();
  EXPECT_EQ(english, locale.GetItemString("item_0"));
  locale.NextLocale();
  // The name is read again only after frames have run, so the item can take up the new language.
  playtest::Step(2);
  EXPECT_NE(item->ItemName(), english);
}

}  // namespace
