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

constexpr float wayLength = 16;

// A way between two thin walls, 16 long, with a yard at either end. Beside it lies walkable ground that one cannot
// reach, closed at its ends. At the usual width of 1.2 one can walk along the way, and nobody can pass anybody there.
SceneObject& MakeNarrowWay(float width = 1.2f) {
  const float pocket = 3 - width / 2;
  return Make(fmt::format(R"(
    NavSurface:
    children:
      - {{at: [0, -0.1, 0], BoxCollider: {{size: [24, 0.2, 6]}}}}
      - {{at: [0, 1.5, {1}], BoxCollider: {{size: [{0}, 3, 0.02]}}}}
      - {{at: [0, 1.5, {2}], BoxCollider: {{size: [{0}, 3, 0.02]}}}}
      - {{at: [{3}, 1.5, {4}], BoxCollider: {{size: [0.02, 3, {5}]}}}}
      - {{at: [{3}, 1.5, {6}], BoxCollider: {{size: [0.02, 3, {5}]}}}}
      - {{at: [{7}, 1.5, {4}], BoxCollider: {{size: [0.02, 3, {5}]}}}}
      - {{at: [{7}, 1.5, {6}], BoxCollider: {{size: [0.02, 3, {5}]}}}}
  )",
                          wayLength, -width / 2, width / 2, -wayLength / 2, -(3 - pocket / 2), pocket, 3 - pocket / 2,
                          wayLength / 2));
}

// A root that walks, and the figure that keeps its personal space.
NavAgent& MakePerson(Vec3 position) {
  SceneObject& person = Make("{NavAgent: {speed: 1.5, stoppingDistance: 0.1}, children: [{PersonalSpace: {}}]}");
  person.SetPosition(position);
  return *person.GetComponent<NavAgent>();
}

bool Arrived(const NavAgent& agent) { return !agent.Destination(); }

// Where a figure went in a frame, and whether that took it through one of the way's walls.
struct Move {
  Vec3 from, to;

  float Length() const { return glm::length((to - from) * onTheLevel); }
  bool CrossesWallAt(float z) const {
    if ((from.z - z) * (to.z - z) >= 0) return false;
    const float x = glm::mix(from.x, to.x, (z - from.z) / (to.z - from.z));
    return std::abs(x) <= wayLength / 2;
  }
};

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
  NavAgent& one = MakePerson({-9, 0, 0});
  NavAgent& other = MakePerson({9, 0, 0});
  one.SetDestination({9, 0, 0});
  other.SetDestination({-9, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return Arrived(one) && Arrived(other); }, 40));
}

// A queue along the side of a counter and round its end, too near it for anybody to pass between the two, and its new
// head, who has come round the counter's end from the back of the queue and stands at the corner. Its way to the head
// spot runs along the counter, past the queue: those who stand in it step aside.
TEST(PersonalSpace, TheHeadOfAQueueAlongTheCounterGetsPastThoseWhoStandInIt) {
  Make(R"(
    NavSurface:
    children:
      - {at: [0, -0.1, 1], BoxCollider: {size: [8, 0.2, 10]}}
      - {at: [0, 1.5, 0.1], BoxCollider: {size: [0.92, 3, 3.2]}}
  )");
  NavAgent& head = MakePerson({-0.48f, 0, 2});
  head.speed = 2.5f;
  head.angularSpeed = 180;
  head.stoppingDistance = 0.15f;
  for (const Vec3& spot :
       {Vec3(-1.22f, 0, 1.04f), Vec3(-1.19f, 0, 2.05f), Vec3(-1.22f, 0, 2.8f), Vec3(-1.22f, 0, 3.66f)}) {
    MakePerson(spot);
  }
  const Vec3 headSpot(-1.02f, 0, 0.05f);
  head.SetDestination(headSpot);
  float closest = std::numeric_limits<float>::max();

  EXPECT_TRUE(RunUntil([&] { return closest = std::min(closest, ClosestPair()), Arrived(head); }, 30))
      << "it never got past them";
  EXPECT_THAT(head.Object().Position(), IsNear(headSpot, 0.2f));
  EXPECT_GE(closest, bodyWidth);
}

}  // namespace

namespace {

// The player stands in a narrow way while a crowd comes along it, then walks at them and pushes them back, and then
// leaves by the far end. Nobody is pushed through a wall, nor seen to jump, nor into anybody else: where there is no
// room they wait, or back off, and in the end they all get through.
TEST(PersonalSpace, ACrowdPushedByThePlayerInANarrowWayStaysOnItsSideOfEveryWall) {
  for (const float width : {1.2f, 2.0f}) {
    SCOPED_TRACE(fmt::format("a way {} wide", width));
    SceneObject& way = MakeNarrowWay(width);
    SceneObject& player = Make("{tag: MainCamera, at: [0, 1.7, 0], Camera: {}}");
    std::vector<NavAgent*> crowd;
    for (const Vec3& start : {Vec3(-10, 0, -1), Vec3(-10, 0, 1), Vec3(-11.5f, 0, 0)}) {
      crowd.push_back(&MakePerson(start));
      crowd.back()->SetDestination({11, 0, 0});
    }
    RunFrames();

    std::map<const PersonalSpace*, Vec3> last;
    float longest = 0;
    float closest = std::numeric_limits<float>::max();
    int throughWalls = 0;
    const auto watch = [&] {
      for (const PersonalSpace* person : PersonalSpace::All()) {
        const Move step{last.contains(person) ? last[person] : person->Object().Position(),
                        person->Object().Position()};
        longest = std::max(longest, step.Length());
        throughWalls += step.CrossesWallAt(-width / 2) || step.CrossesWallAt(width / 2) ? 1 : 0;
        last[person] = step.to;
      }
      closest = std::min(closest, ClosestPair());
    };
    const auto walkPlayerTo = [&](float x) {
      while (std::abs(player.Position().x - x) > 0.01f) {
        player.SetPosition(MoveTowards(player.Position(), {x, 1.7f, 0}, 1.5f * frameSeconds));
        RunFrames();
        watch();
      }
    };

    for (int frame = 0; frame < RoundToInt(9 / frameSeconds); ++frame, watch()) RunFrames();
    walkPlayerTo(-5);
    walkPlayerTo(wayLength / 2 + 3);
    player.SetPosition({wayLength / 2 + 3, 1.7f, 2.5f});
    EXPECT_TRUE(RunUntil(
        [&] { return watch(), std::ranges::all_of(crowd, [](const NavAgent* person) { return Arrived(*person); }); },
        40))
        << "they did not get through";

    EXPECT_EQ(throughWalls, 0);
    EXPECT_LE(longest, 6 * frameSeconds) << "faster than a brisk step";
    EXPECT_GE(closest, bodyWidth);
    for (const NavAgent* person : crowd) person->Object().Destroy();
    player.Destroy();
    way.Destroy();
    RunFrames();
  }
}

}  // namespace
