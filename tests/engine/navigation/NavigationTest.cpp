/*
 * Builds a walled yard out of colliders and checks paths, single steps and walking agents in it.
 * MakeObstacle cuts holes into the walkable ground, MakeAgent puts a walker on it, and PathLength
 * and Arrives turn routes and walks into something to compare. Clearances recur in the expected
 * numbers: paths and steps keep about 0.3 from walls, racks and the yard's edge. The random tests
 * check bounds rather than exact routes.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace engine;
using namespace test;

// A yard of 40 x 40. A thin wall along x 0 has a doorway from z 8 to 10, and there is a kerb along x -10.
void MakeYard() {
  // The floor's top is at y 0 and the kerb's at 0.12. The slab above the doorway, the trigger and
  // the kinematic box in it must not close the passage; the path lengths below depend on that.
  Make(R"(
    NavSurface:
    children:
      - {at: [0, -0.1, 0], BoxCollider: {size: [40, 0.2, 40]}}
      - {at: [0, 1.5, -6], BoxCollider: {size: [0.02, 3, 28]}}
      - {at: [0, 1.5, 15], BoxCollider: {size: [0.02, 3, 10]}}
      - {at: [0, 3, 9], BoxCollider: {size: [12, 0.2, 12]}}
      - {at: [-15, 0, 0], BoxCollider: {size: [10, 0.24, 40]}}
      - {at: [0, 1, 9], BoxCollider: {size: 3, isTrigger: true}}
      - {at: [0, 1, 9], BoxCollider: {size: 3}, RigidBody: {isKinematic: true}}
  )");
}

NavObstacle& MakeObstacle(Vec3 position, Vec2 size) {
  // The box is 2 high with its centre at 1, so it stands on the ground; size.y is its depth along
  // z.
  SceneObject& object = Make(fmt::format("NavObstacle: {{size: [{}, 2, {}], center: [0, 1, 0]}}", size.x, size.y));
  object.SetPosition(position);
  return *object.GetComponent<NavObstacle>();
}

NavAgent& MakeAgent(Vec3 position) {
  SceneObject& object = Make("NavAgent: {speed: 2.5, angularSpeed: 180, stoppingDistance: 0.15}");
  object.SetPosition(position);
  return *object.GetComponent<NavAgent>();
}

float PathLength(Vec3 from, Vec3 to) { return Route(navigation::FindPath(from, to)).Remaining(); }

bool Arrives(
    const NavAgent& agent, const std::function<void()>& eachFrame = [] {}) {
  // The callback runs before the check for arrival, so the last frame is examined too. The
  // distance counts only once no path is pending.
  return RunUntil([&] {
    eachFrame();
    return !agent.IsPathPending() && agent.RemainingDistance() < agent.stoppingDistance;
  });
}

TEST(NavPaths, GoStraightInTheOpenAndThroughDoorways) {
  // Without a surface there is no path at all.
  EXPECT_TRUE(navigation::FindPath({}, {1, 0, 1}).empty());
  MakeYard();
  for (int i = 0; i < 50; ++i) {
    const auto somewhere = [] { return Vec3(random::Between(-19.0f, -1.0f), 0, random::Between(-19.0f, 19.0f)); };
    // Start and end are the only points allowed: crossing the kerb at x -10 must not add a corner.
    EXPECT_LE(navigation::FindPath(somewhere(), somewhere()).size(), 2u);
  }
  // Two legs of 3 by 4 to the doorway's edge would make 10; the clearance kept from the edge
  // brings it to about 11.
  EXPECT_NEAR(PathLength({-3, 0, 4}, {3, 0, 4}), 11, 0.4f);
  EXPECT_THAT(*navigation::NearestPoint({60, 0, 3}), IsNear(Vec3(19.7f, 0, 3), 0.15f));
}

TEST(NavPaths, SeeACarveInTheSameFrame) {
  MakeYard();
  const Vec3 from{5, 0, -3}, to{5, 0, 3};
  // Wider than the yard, the fence cuts it in two. The path stops at z -0.8: half its depth of 1,
  // and 0.3 of clearance.
  NavObstacle& fence = MakeObstacle({0, 0, 0}, {60, 1});
  EXPECT_THAT(navigation::FindPath(from, to).back(), IsNear(Vec3(5, 0, -0.8f), 0.15f)) << "the nearest it can get";
  fence.SetCarving(false);
  EXPECT_NEAR(PathLength(from, to), 6, 0.01f);

  NavObstacle& rack = MakeObstacle({5, 0, 0}, {4, 1});
  EXPECT_GT(PathLength(from, to), 7.5f);
  // No frame runs between these changes and the queries, so a query has to take them in by itself.
  // Shifting the rack by 0.05 keeps its hole; turning it lifts the hole, which comes back only
  // after it has stood still for somewhere between 0.4 and 0.6 s.
  rack.Object().SetPosition({5.05f, 0, 0});
  EXPECT_GT(PathLength(from, to), 7.5f) << "a nudge is no move";
  rack.Object().SetEuler({0, 30, 0});
  RunSeconds(0.4f);
  EXPECT_NEAR(PathLength(from, to), 6, 0.01f) << "it has not stood still for long enough";
  RunSeconds(0.2f);
  EXPECT_GT(PathLength(from, to), 7);

  // From here the hole follows a move at once, leaving the old place free and closing the new one.
  rack.carveOnlyStationary = false;
  rack.Object().SetPosition({12, 0, 0});
  EXPECT_NEAR(PathLength(from, to), 6, 0.01f);
  EXPECT_GT(PathLength({12, 0, -3}, {12, 0, 3}), 7);
  rack.Object().SetActive(false);
  EXPECT_NEAR(PathLength({12, 0, -3}, {12, 0, 3}), 6, 0.01f);
}

// The yard's thin wall stands at x 0; a step from beside it must stay on its side, sliding along it, except through the
// doorway.
TEST(NavPaths, StepsOverTheGroundStopAtWallsAndSlideAlongThem) {
  EXPECT_FALSE(navigation::StepOnGround({-1, 0, 0}, {-2, 0, 0}, 0.3f));
  MakeYard();
  RunFrames();
  struct Case {
    const char* what;
    Vec3 from, to, reached;
  };
  for (const auto& [what, from, to, reached] : std::initializer_list<Case>{
           {"in the open", {-5, 0, -5}, {-4, 0, -4.5f}, {-4, 0, -4.5f}},
           {"into the wall", {-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.3f, 0, 0}},
           {"aslant into the wall", {-0.5f, 0, 0}, {0.5f, 0, 1}, {-0.3f, 0, 1}},
           {"through the doorway", {-0.5f, 0, 9}, {0.5f, 0, 9}, {0.5f, 0, 9}},
           {"from a little off the ground", {-19.9f, 0, 0}, {-19.4f, 0, 0}, {-19.4f, 0, 0}},
       }) {
    // The result is an offset from the start, not a place, and stays level. Walking aslant into
    // the wall loses x at -0.3 but keeps the whole 1 along z. A start at x -19.9, just outside the
    // walkable edge near -19.7, still gets its step, while one at -21 gets none.
    const std::optional<Vec3> step = navigation::StepOnGround(from, to, 0.3f);
    ASSERT_TRUE(step) << what;
    EXPECT_EQ(step->y, 0) << what;
    EXPECT_THAT(from + *step, IsNear(reached, 0.12f)) << what;
  }
  EXPECT_FALSE(navigation::StepOnGround({-21, 0, 0}, {-20, 0, 0}, 0.3f)) << "off the ground";
}

TEST(NavAgents, WalkSmoothlyRoundANewObstacleAndThenLeaveTheirObjectAlone) {
  MakeYard();
  NavAgent& agent = MakeAgent({10, 0, 0});
  SceneObject& person = agent.Object();
  agent.SetDestination({-12, 0, 0});
  // The straight line is only 22 long; the way leads through the doorway.
  EXPECT_GT(agent.RemainingDistance(), 27);
  RunSeconds(1);

  // The same box as the obstacle made next, kept as a volume to measure the distance to. It stands
  // across the agent's way to the doorway.
  const Volume rack{.center = {5, 1, 4}, .halfSize = {1, 1, 2}};
  MakeObstacle({5, 0, 4}, {2, 4});
  EXPECT_TRUE(agent.IsPathPending());
  Vec3 position = person.Position();
  Quat rotation = person.Rotation();
  ASSERT_TRUE(Arrives(agent, [&] {
    // The limits are the agent's speed of 2.5 and turn of 180 degrees a second, with a little room
    // for rounding. Height is left out, since climbing the kerb adds to the distance.
    EXPECT_LE(glm::length((person.Position() - position) * onTheLevel), 2.51f * frameSeconds);
    EXPECT_LE(AngleBetween(person.Rotation(), rotation), 181 * frameSeconds);
    position = person.Position();
    rotation = person.Rotation();
    EXPECT_GT(glm::distance(position, rack.NearestPoint(position)), 0.1f);
  }));
  EXPECT_THAT(position, IsNear(Vec3(-12, 0.12f, 0), 0.15f));
  EXPECT_NEAR(position.y, 0.12f, 0.001f);

  // After arriving, the agent must not pull the object back or turn it when other code places it.
  person.SetPose({3, 0, -3}, FromEuler({0, 77, 0}));
  RunFrames(5);
  EXPECT_EQ(person.Position(), Vec3(3, 0, -3));
  EXPECT_NEAR(person.Euler().y, 77, 0.01f);

  agent.SetDestination({3, 0, -15});
  // Moved while under way, the agent must measure from its new place: 1 is left, not the 12 from
  // where it stood.
  person.SetPosition({3, 0, -14});
  RunFrames();
  EXPECT_NEAR(agent.RemainingDistance(), 1, 0.05f);
}

TEST(NavAgents, GetOutFromUnderAnObstacleOnTheirOwnSideOfTheWall) {
  MakeYard();
  NavAgent& idle = MakeAgent({0.45f, 0, 0});
  NavAgent& busy = MakeAgent({0.45f, 0, -8});
  RunFrames();
  // The obstacle covers x 0.1 to 2.1 and, with its clearance, reaches the wall. The nearest free
  // ground would be across the wall at about -0.3, yet the way out has to be on the near side, at
  // 2.1 + 0.3 = 2.4. The idle agent must get out without a destination.
  MakeObstacle({1.1f, 0, 0}, {2, 5});
  MakeObstacle({1.1f, 0, -8}, {2, 5});
  // This destination lies under the first obstacle, so arriving means reaching the free ground
  // nearest to it on the same side.
  busy.SetDestination({0.45f, 0, 0});
  ASSERT_TRUE(Arrives(busy, [&] { EXPECT_GT(busy.Object().Position().x, 0.3f); }));
  EXPECT_THAT(idle.Object().Position(), IsNear(Vec3(2.4f, 0, 0), 0.15f));
  EXPECT_THAT(busy.Object().Position(), IsNear(Vec3(2.4f, 0, 0), 0.3f));
}

TEST(NavPaths, StayClearOfRacksHoweverTheyStand) {
  MakeYard();
  const auto somewhere = [] { return Vec3(random::Between(1.0f, 19.0f), 0, random::Between(-10.0f, 10.0f)); };
  std::vector<Volume> racks;
  for (int i = 0; i < 40; ++i) {
    SceneObject& rack = MakeObstacle(somewhere(), {2, 0.6f}).Object();
    // Odd racks stand at right angles and even ones aslant: number 3 is turned by 90 degrees,
    // number 4 by 68.
    rack.SetEuler({0, i % 2 ? 90 * (i / 2) : 17 * i, 0});
    racks.push_back({.center = rack.Position(), .rotation = rack.Rotation(), .halfSize = {1, 2, 0.3f}});
  }
  for (int i = 0; i < 100; ++i) {
    // Starting from 1, the value is only ever lowered, so a route of no length passes. The others
    // are sampled every 0.1 along their way, which also catches a corner cut between two path
    // points.
    float clearance = 1;
    for (Route route(navigation::FindPath(somewhere(), somewhere())); route.Remaining() > 0; route.Advance(0.1f)) {
      const Vec3 point = route.Position();
      for (const Volume& rack : racks) clearance = std::min(clearance, glm::distance(point, rack.NearestPoint(point)));
    }
    EXPECT_GT(clearance, 0.08f);
  }
}

}  // namespace
