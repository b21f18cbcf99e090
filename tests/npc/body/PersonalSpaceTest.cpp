#include "engine/navigation/NavAgent.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Template.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "npc/body/RandomSpot.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

using namespace engine;
using namespace playtest;
using namespace test;

namespace {

// A body is about this wide at the shoulders.
constexpr float bodyWidth = 0.45f;

// Between the middles of the two nearest figures, in the shop and in the street, on the level.
float ClosestPair() {
  float closest = std::numeric_limits<float>::max();
  const auto people = PersonalSpace::All();
  for (size_t i = 0; i < people.size(); ++i) {
    for (size_t j = i + 1; j < people.size(); ++j) {
      closest = std::min(closest,
                         glm::length((people[i]->Object().Position() - people[j]->Object().Position()) * onTheLevel));
    }
  }
  return closest;
}

// Customers who wait for a place in the queue wander about a rack. Here six do so about the produce stand, whose front
// is a narrow way beside a shelf, and each walks on to another spot as soon as it arrives. They keep their pace: nobody
// waits for long, whatever their figures do to keep apart.
TEST(PersonalSpace, ACrowdThatWandersAboutTheProduceStandKeepsApart) {
  EnterShopWithPeople();
  Handle<RackItem> stand;
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) {
    if (rack->Object().Name().starts_with("Produce_Stand")) stand = rack;
  }
  ASSERT_TRUE(stand);
  std::vector<Handle<Npc_Behaviour>> crowd;
  for (int i = 0; i < 6; ++i) {
    SceneObject& body = Instantiate(i % 2 ? "ItemPrefabs/Npc/Man" : "ItemPrefabs/Npc/Woman");
    body.SetPosition(RandomSpotAround(stand->StandingPos(), 1.5f));
    body.GetComponent<Npc_Behaviour>()->BeCashier();
    crowd.push_back(body.GetComponent<Npc_Behaviour>());
  }

  float closest = std::numeric_limits<float>::max();
  int arrivals = 0;
  for (int frame = 0; frame < FramesIn(60); ++frame) {
    for (const auto& person : crowd) {
      if (person->OnNavMove()) continue;
      person->NavigateTo(RandomSpotAround(stand->StandingPos(), 1.0f));
      ++arrivals;
    }
    Step();
    closest = std::min(closest, ClosestPair());
  }
  EXPECT_GE(closest, bodyWidth);
  EXPECT_GE(arrivals, 6 * 20) << "they stood in each other's way";
}

// A way 1.2 wide between two walls, 16 long: one can walk along it, and nobody can pass anybody there.
void MakeNarrowWay() {
  Make(R"(
    NavSurface:
    children:
      - {at: [0, -0.1, 0], BoxCollider: {size: [20, 0.2, 6]}}
      - {at: [0, 1.5, -0.6], BoxCollider: {size: [16, 3, 0.02]}}
      - {at: [0, 1.5, 0.6], BoxCollider: {size: [16, 3, 0.02]}}
  )");
}

// A root that walks, and the figure that keeps its personal space.
NavAgent& MakePerson(Vec3 position) {
  SceneObject& person = Make("{NavAgent: {speed: 1.5, stoppingDistance: 0.1}, children: [{PersonalSpace: {}}]}");
  person.SetPosition(position);
  return *person.GetComponent<NavAgent>();
}

bool Arrived(const NavAgent& agent) { return !agent.Destination(); }

TEST(PersonalSpace, AWalkerWaitsForOneWhoStandsInANarrowWayAndGoesOnWhenItMoves) {
  MakeNarrowWay();
  NavAgent& standing = MakePerson({0, 0, 0});
  NavAgent& walker = MakePerson({-5, 0, 0});
  walker.SetDestination({5, 0, 0});
  float closest = std::numeric_limits<float>::max();
  const auto watch = [&] { closest = std::min(closest, ClosestPair()); };

  const auto stands = [&] { return glm::length(walker.Velocity()) < 0.05f; };
  ASSERT_TRUE(RunUntil([&] { return watch(), walker.Object().Position().x > -4 && stands(); }, 6)) << "it walked on";
  EXPECT_THAT(walker.Object().Position(), IsNear(Vec3(-0.9f, 0, 0), 0.25f)) << "it stopped too soon";
  for (int frame = 0; frame < 60; ++frame, watch()) RunFrames();
  EXPECT_TRUE(stands()) << "it does not wait where it stands";

  standing.SetDestination({7.5f, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return watch(), Arrived(walker); }, 12)) << "it waited for good";
  EXPECT_GE(closest, bodyWidth);
}

TEST(PersonalSpace, TwoWhoMeetInANarrowWayBothGetThrough) {
  MakeNarrowWay();
  NavAgent& one = MakePerson({-5, 0, 0});
  NavAgent& other = MakePerson({5, 0, 0});
  one.SetDestination({5, 0, 0});
  other.SetDestination({-5, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return Arrived(one) && Arrived(other); }, 20));
}

}  // namespace
