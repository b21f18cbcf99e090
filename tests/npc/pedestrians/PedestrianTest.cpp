#include "engine/physics/Volume.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "npc/pedestrians/Npc_Pedestrian.h"
#include "playtest/player/Walking.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;
using namespace playtest;
using namespace test;

namespace {

TEST(Pedestrians, AllReachTheEndsOfTheirLinesAgainAndAgainAndStandStillInAPause) {
  EnterShopWithPeople();
  Wait(35);
  const auto street = PersonalSpace::All();
  ASSERT_GE(street.size(), 6u);
  std::vector<int> linesWalked(street.size());
  for (size_t i = 0; i < street.size(); ++i) {
    street[i]->Object().GetComponentInParent<Npc_Pedestrian>()->onMove2End.Add([&linesWalked, i] { ++linesWalked[i]; });
  }
  Wait(150);
  EXPECT_THAT(linesWalked, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(20))));

  TimeManager::Instance()->SetPause(true);
  Wait(2);
  const SceneObject& walker = *street.front()->Object().Parent();
  const Vec3 position = walker.Position();
  Wait(1);
  EXPECT_EQ(walker.Position(), position);
}

TEST(Pedestrians, SwerveAwayFromSomebodyWhomTheyTouch) {
  EnterShopWithPeople();
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& walker = People().CreateAWalkMan(NpcManager::man).Object();
    const LineCursor midway{"Line00", 1, LineCursor::forwards};
    walker.GetComponent<Npc_Behaviour>()->BePedestrian().StartWandering(midway, People().GetLineMapPos("Line00", 1));
    const Vec3 heading = walker.Forward();
    SceneObject& other = Instantiate("ItemPrefabs/Npc/Woman");
    other.SetPosition(walker.Position() + heading * 0.3f + walker.Right() * side * 0.3f);

    Wait(0.25f);
    const float turnedRight = glm::cross(heading, walker.Forward()).y;
    EXPECT_GT(turnedRight * -side, 0.15f) << (side < 0 ? "touched on the left" : "touched on the right");
    other.Destroy();
    walker.Destroy();
  }
}

// Standing where a new game begins, beside the door, and in the middle of the pavement; and walking along the
// pavement both ways, faster than they do, so that they see the player come up behind them as well as towards them.
TEST(Pedestrians, KeepOutOfThePlayersFace) {
  EnterShopWithPeople();
  SceneObject& player = GameDefine::p_Control->Object();
  float nearest = std::numeric_limits<float>::max();
  const FrameWatch watch([&] {
    const Vec3 eyes = Camera::Main()->Object().Position();
    for (const PersonalSpace* person : PersonalSpace::All()) {
      nearest = std::min(nearest, glm::length((person->Object().Position() - eyes) * onTheLevel));
    }
  });
  const Vec3 start = player.Position();
  const Vec3 pavement = glm::mix(People().GetLineMapPos("Line00", 1), People().GetLineMapPos("Line00", 2), 0.5f);
  // Two lines run along the pavement before the shop. The player walks beside each, up and down.
  const Vec3 westOnOne = People().GetLineMapPos("Line00", 3) + Vec3(-15.6f, 0, 0.3f);
  const Vec3 westOnTheOther = People().GetLineMapPos("Line01", 2) + Vec3(-2, 0, 0.1f);
  const Vec3 eastward{24, 0, 0};
  const struct {
    const char* what;
    std::function<void()> act;
    float leastDistance;
  } cases[] = {
      {"standing beside the door", [&] { Wait(90); }, 1.1f},
      {"standing on the pavement",
       [&] {
         player.SetPosition(pavement);
         Wait(90);
       },
       1.1f},
      {"walking along the pavement",
       [&] {
         for (int lap = 0; lap < 4; ++lap) {
           for (const Vec3& corner : {westOnOne, westOnOne + eastward, westOnTheOther + eastward, westOnTheOther}) {
             TryWalkTo(corner);
           }
         }
       },
       0.6f},  // Who walks into a passer-by may come as near as it lets itself.
  };
  for (const auto& [what, act, leastDistance] : cases) {
    player.SetPosition(start);
    Step();  // The jump is not a walk.
    nearest = std::numeric_limits<float>::max();
    act();
    EXPECT_GT(nearest, leastDistance) << what;
  }
}

}  // namespace
