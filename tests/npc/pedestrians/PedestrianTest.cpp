#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "npc/pedestrians/Npc_Pedestrian.h"
#include "shopfloor/clock/TimeManager.h"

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

}  // namespace
