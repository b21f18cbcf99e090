#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/player/UnlockData.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/TrashCan.h"
#include "shopfloor/building/ActiveMark.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/racks/GoodsLabel.h"
#include "support/RecordingChannel.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

Handle<BaseItem> Item(std::string_view name) { return SceneObject::FindByName(name)->GetComponent<BaseItem>(); }

// The tutorial walks a frozen player to each of these, and then only the function button works.
TEST(Scene, EachOfTheTutorialsSpotsIsFreeAndSeesItsTarget) {
  EnterShop([] {
    PrepareStartingRacks({{apples, 12}}, {});
    PrepareBox(E_BoxType::木架箱, apples, 12);
  });
  WaitForBoxes();
  Wait(2);
  const Handle<RackLayout> layer = Rack(0).Layouts().front();
  const struct {
    Handle<BaseItem> target;
    Vec3 offset;
    float lookUp = 0;
  } spots[] = {
      {LooseBoxes().front(), {0, 0, 1.5f}}, {layer, {0, 0, -2}, 0.25f},          {TrashCan::Find(), {3, 0, 0}},
      {layer->Label(), {0, 0, -1.5f}},      {Item("开关门标志"), {0, 0, -1.5f}}, {Item("收银台"), {0, 0, 1.5f}},
  };

  const Vec3 door = ShopManager::instance->DoorPos();
  for (const auto& [target, offset, lookUp] : spots) {
    SCOPED_TRACE(target->Object().Name());
    const Vec3 spot = (target->Object().Position() + target->Object().Rotation() * offset) * Vec3(1, 0, 1);
    EXPECT_TRUE(IsWalkable(spot));
    for (const RayHit& hit : physics::RaycastAll({door + axis::up * 0.25f, Normalized(spot - door)},
                                                 glm::distance(door, spot), LayerMask::AllBut({"Player", "NPC"}))) {
      EXPECT_TRUE(hit.collider->IsTrigger()) << hit.object->Path() << " is in the way";
    }
    Player().Object().SetPosition(spot);
    LookAt(target->Object().Position() + axis::up * lookUp);
    Step(3);
    EXPECT_TRUE(IsGazingAt(*target));
  }
}

TEST(Scene, ItsFirstPictureIsSeenThroughThePlayersEyes) {
  Launch(InTempFolder(), PrepareFreePlay);
  while (scenes::ActiveName() != "Main_Game_1" && time::Now() < 10) Step();
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(SceneObject::FindByTag("Player")->Position(), 2));
}

TEST(Scene, NothingCanLeaveTheTownSideways) {
  EnterShop();
  const Vec3 door = ShopManager::instance->DoorPos();
  for (const float height : {0.3f, 1.7f, 4.0f, 12.0f}) {
    for (float yaw = 0; yaw < 360; yaw += 2) {
      const auto hits = physics::RaycastAll({door + axis::up * height, FromEuler({0, yaw, 0}) * axis::forward}, 40);
      EXPECT_TRUE(std::ranges::any_of(hits, [](const RayHit& hit) { return !hit.collider->IsTrigger(); }))
          << "a gap at height " << height << " and yaw " << yaw;
    }
  }
}

TEST(Building, OffersATemporaryCashierOnlyOnTheDaysLaterVisits) {
  const auto isOffered = [] {
    return WaitFor([] { return UIManager::Instance()->SomeUIOnShow(E_UiId::TempHireCashier); }, 6);
  };
  InEarlierRun({}, [&] { Expect(!isOffered(), "no offer on the first visit"); });
  EnterShop();
  EXPECT_TRUE(isOffered());
}

TEST(Building, EachSpacePermitOpensOneMoreSliceOfFloor) {
  constexpr int firstSpacePermit = 8;
  EnterShop();
  const SceneObject& shop = ShopManager::instance->Object();
  for (int level = 0; level < 10; ++level) {
    const Vec3 slice = shop.ToWorld({level * -1.7f, 0, 5});
    EXPECT_FALSE(IsWalkable(slice)) << level;
    UnlockData::UnlockLicense(firstSpacePermit + level, LicenseKind::space);
    Step();
    EXPECT_TRUE(IsWalkable(slice)) << level;
  }
}

TEST(Sign, StartsTheDayClosesAtNightAndStaysClosed) {
  EnterShop([] { store::SetFloat("GameTime", 520); });
  AnswerPopupsAsTheyCome();
  Use(Item("开关门标志"));
  EXPECT_TRUE(ShopManager::isOpen && TimeManager::Instance()->IsDaylight());
  EXPECT_FALSE(SceneObject::FindByName("灯光"));
  WaitUntil("closing time", [] { return !ShopManager::isOpen; });
  EXPECT_TRUE(SceneObject::FindByName("灯光"));
  Use(Item("开关门标志"));
  EXPECT_FALSE(ShopManager::isOpen);
  EXPECT_EQ(store::GetString("SHOP_OPEN_DOOR_STATE"), "False");
}

TEST(Sign, ReportsOneOpeningAndOneClosing) {
  const auto& channel = RecordingChannel::Install();
  EnterShop();
  for (int tap = 0; tap < 4; ++tap) Use(Item("开关门标志"));
  std::vector<std::string> actions;
  for (const JsonValue& event : channel.Events("Game")) actions.push_back(event["game_action"].AsText());
  std::erase(actions, "move");
  // The closing is that of the restore.
  EXPECT_THAT(actions, testing::ElementsAre("close", "open"));
}

TEST(Sign, ItsRestoreDoesNotAdvanceTheTutorial) {
  EnterShop([] { store::SetInt("TUTORIAL_STEP", 9); });
  Step();
  EXPECT_EQ(TutorialManager::Instance()->TutorialStep(), E_TutorialState::引导开店);
}

}  // namespace
