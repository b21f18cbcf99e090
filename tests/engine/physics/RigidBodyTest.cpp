/*
 * Drops, throws, carries and walks bodies through a room and checks where they end up. MakeRoom
 * comes first, because the expected heights and distances are measured from its floor and wall;
 * MakeBox and MakePlayer then place bodies by the middle of their underside. Loose bodies are
 * driven by impulses while frames run, and the player by Walk, which asks for a new position after
 * each frame.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace engine;
using namespace test;

// A floor, and a thin wall whose near face is at z 20.
void MakeRoom() {
  // The floor's top is at y 0, so the height of a body at rest on it reads 0.
  Make(R"(
    children:
      - {at: [0, -0.05, 0], BoxCollider: {size: [100, 0.1, 100]}}
      - {at: [0, 25, 20.025], BoxCollider: {size: [100, 50, 0.05]}}
  )");
}

// The YAML has to hold a RigidBody, since the component found is dereferenced at once.
RigidBody& MakeBody(const std::string& yaml, Vec3 position) {
  SceneObject& object = Make(yaml);
  object.SetPosition(position);
  return *object.GetComponent<RigidBody>();
}

// The collider's centre is half its height above the object, so a box stacked on another reads y
// 0.4.
RigidBody& MakeBox(Vec3 position) {
  return MakeBody("{RigidBody: , children: [{BoxCollider: {size: [0.6, 0.4, 0.5], center: [0, 0.2, 0]}}]}", position);
}

// With a radius of 0.3 the player stands at z 19.7 when it touches the wall at 20.
RigidBody& MakePlayer(Vec3 position) {
  return MakeBody("{RigidBody: {walks: true}, CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}}",
                  position);
}

// Answers the greatest height on the way.
float Walk(RigidBody& player, Vec3 velocity, float seconds, float framesPerSecond = 60) {
  float highest = 0;
  for (int i = 0; i < RoundToInt(seconds * framesPerSecond); ++i) {
    // Runs a single frame of the wanted length, so that the step below uses that frame's own time.
    // At 3 frames a second, 2 seconds are 6 long steps.
    RunSeconds(1 / framesPerSecond, 1 / framesPerSecond);
    player.MovePosition(player.Position() + velocity * time::Delta());
    highest = std::max(highest, player.Position().y);
  }
  return highest;
}

TEST(PhysicsBodies, AreCarriedThrownAndTeleported) {
  MakeRoom();
  RigidBody& lower = MakeBox({0, 0.5f, 0});
  RigidBody& upper = MakeBox({0, 1.5f, 0});
  RunSeconds(4);
  EXPECT_NEAR(upper.Position().y, 0.4f, 0.01f);

  SceneObject& hand = Make("{at: [5, 1, 0]}");
  // A body in the hand is kinematic, so it follows its parent exactly instead of falling.
  lower.SetKinematic(true);
  lower.Object().SetParent(hand);
  lower.Object().SetLocalPose({}, {}, Vec3(1));
  hand.SetPosition({6, 1, 0});
  RunSeconds(1);
  EXPECT_EQ(lower.Position(), Vec3(6, 1, 0));
  EXPECT_NEAR(upper.Position().y, 0, 0.01f) << "the box asleep on top wakes and falls";

  // The throw has an order: the body is made loose, gets its impulse while still in the hand, and
  // only then leaves its parent. Neither the impulse nor the place may be lost on the way.
  lower.SetKinematic(false);
  lower.AddImpulse({0, 3, 5});
  lower.Object().SetParent(nullptr);
  RunSeconds(0.1f);
  for (int i = 0; i < 20; ++i) {
    const float before = lower.Position().z;
    RunFrames();
    EXPECT_NEAR(lower.Position().z - before, 5 * frameSeconds, 0.001f) << "it flies evenly between steps";
  }

  RunSeconds(5);
  lower.Object().SetPose({-9, 2, 0}, {});
  RunSeconds(2);
  EXPECT_THAT(lower.Position(), IsNear(Vec3(-9, 0, 0), 0.03f));
}

TEST(PhysicsBodies, NeverPassThroughWallsOrFloors) {
  MakeRoom();
  std::vector<RigidBody*> boxes;
  // Speeds go from 5 to 75. At 75 a box covers 1.25 in a sixtieth of a second, 25 times the
  // thickness of the wall, so looking only at where it ends would miss the hit. The speed also
  // sets x, which keeps the boxes apart.
  for (float speed = 5; speed < 80; speed += 7) {
    boxes.push_back(&MakeBox({speed / 2, 1, 18}));
    boxes.back()->AddImpulse({0, 3, speed});
    boxes.push_back(&MakeBox({-speed / 2, 3, 0}));
    boxes.back()->AddImpulse({0, -speed, 0});
  }

  // The box is held out beyond the wall while its holder stands before it. Let go there, it must
  // still end on the holder's side.
  RigidBody& held = MakeBox({0, 1, 20.5f});
  held.SetKinematic(true);
  held.Object().SetParent(MakePlayer({0, 0, 19.7f}).Object());
  held.SetKinematic(false);
  held.AddImpulse({0, 3, 5});
  held.Object().SetParent(nullptr);
  boxes.push_back(&held);

  RunSeconds(4);
  for (const RigidBody* box : boxes) {
    // A box lying against the wall has its centre at z 19.75 and y 0.2, so both limits leave 0.1
    // or less for sinking in.
    const Vec3 center = box->Colliders().front()->WorldVolume().center;
    EXPECT_GT(center.y, 0.15f);
    EXPECT_LT(center.z, 19.85f);
  }
}

TEST(PhysicsBodies, PartGentlyWhenTheyAppearInsideEachOther) {
  MakeRoom();
  RigidBody* boxes[] = {&MakeBox({0, 0, 0}), &MakeBox({0, 0, 0}), &MakeBox({0.1f, 0.1f, 0})};
  boxes[2]->Object().SetLocalScale(Vec3(0));
  for (int frame = 0; frame < 240; ++frame) {
    // The third box is a point until frame 10, half its size at frame 25 and whole from frame 40,
    // so it grows inside the other two. Pushing them apart must not fling them upwards.
    boxes[2]->Object().SetLocalScale(Vec3(Clamp01(static_cast<float>(frame - 10) / 30)));
    RunFrames();
    for (const RigidBody* box : boxes) ASSERT_LT(box->Velocity().y, 1);
  }
  for (int i = 0; i < 3; ++i) {
    // The remainder closes the ring, so the pairs are 0-1, 1-2 and 2-0. Two upright boxes on top
    // of each other are 0.4 apart, the smallest distance without overlap.
    EXPECT_GT(glm::distance(boxes[i]->Position(), boxes[(i + 1) % 3]->Position()), 0.38f);
    EXPECT_THAT(boxes[i]->Position(), IsNear(Vec3(0), 1.5f));
  }
}

TEST(PhysicsBodies, FallAsleepOnceStillAndWakeWhenPushed) {
  MakeRoom();
  RigidBody& box = MakeBox({0, 0.5f, 0});
  RunSeconds(0.3f);
  EXPECT_FALSE(box.IsAsleep()) << "it is still falling";
  RunSeconds(3);
  EXPECT_TRUE(box.IsAsleep());
  box.AddImpulse({0, 0, 1});
  RunFrames();
  EXPECT_FALSE(box.IsAsleep());
  box.SetKinematic(true);
  RunSeconds(3);
  EXPECT_FALSE(box.IsAsleep()) << "only a loose body sleeps";
}

TEST(PhysicsWalking, CoversSpeedTimesTimeAndSlidesAlongWallsAtAnyFrameRate) {
  MakeRoom();
  RigidBody& player = MakePlayer({});
  for (const float framesPerSecond : {3.0f, 30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(framesPerSecond);
    player.Object().SetPosition({0, 0, 8});
    Walk(player, {0, 0, 5}, 2, framesPerSecond);
    EXPECT_THAT(player.Position(), IsNear(Vec3(0, 0, 18), 0.002f));
    // At 3 frames a second one step asks for 13.3 towards the wall. The player stops one radius
    // before it, yet keeps the whole sideways way of 3 * 2 = 6.
    Walk(player, {3, 0, 40}, 2, framesPerSecond);
    EXPECT_THAT(player.Position(), IsNear(Vec3(6, 0, 19.7f), 0.002f));
  }
}

TEST(PhysicsWalking, ClimbsKerbsJumpsAndPushesBoxesWithoutBeingThrown) {
  MakeRoom();
  // Half of the kerb is below the floor, so its top is at 0.15, the height the walk must reach
  // without losing any distance.
  Make("{at: [0, 0, 3], BoxCollider: {size: [4, 0.3, 2]}}");
  RigidBody& player = MakePlayer({0, 0, 0});
  EXPECT_NEAR(Walk(player, {0, 0, 5}, 2), 0.15f, 0.001f);
  EXPECT_THAT(player.Position(), IsNear(Vec3(0, 0, 10), 0.002f));

  player.AddImpulse({0, 5, 2});
  // A jump at speed 5 rises 5 * 5 / (2 * 9.81) = 1.27.
  EXPECT_NEAR(Walk(player, {}, 2), 1.27f, 0.01f);
  EXPECT_THAT(player.Position(), IsNear(Vec3(0, 0, 12.2f), 0.1f));

  RigidBody& box = MakeBox({0, 0, 19});
  // The player pushes the box to the wall and must not climb onto it, though the kerb before was
  // climbed.
  EXPECT_LT(Walk(player, {0, 0, 5}, 4), 0.01f);
  EXPECT_THAT(box.Position().z, testing::AllOf(testing::Gt(19.3f), testing::Lt(20)));

  player.Object().SetPosition({9, 0, 0});
  // The box flies at a player who stands still, and may neither lift nor shift him.
  MakeBox({9, 0.5f, -2}).AddImpulse({0, 2, 20});
  EXPECT_LT(Walk(player, {}, 2), 0.01f);
  EXPECT_THAT(player.Position(), IsNear(Vec3(9, 0, 0), 0.01f));
}

TEST(PhysicsWalking, IsNotSqueezedThroughAWallAndGetsOutOfWhatIsPutOnIt) {
  MakeRoom();
  // The turned slab and the wall form a gap that narrows as x grows. Near x 1.6 it is as wide as
  // the player, 0.6, so he has to stick there; with nothing in the way he would walk 25.
  Make("{at: [0, 1, 19], turn: [0, -12, 0], BoxCollider: {size: [12, 2, 0.1]}}");
  RigidBody& player = MakePlayer({-4, 0, 19.5f});
  Walk(player, {5, 0, 0}, 5);
  EXPECT_LT(player.Position().x, 2.5f);
  EXPECT_LT(player.Position().z, 19.71f);

  player.Object().SetPosition({20, 0, 19.7f});
  // This box is put over the player, from z 18.9 to 19.9. The second without walking gives him
  // time to get out, and the walk after it shows that he is free.
  Make("{at: [20, 1, 19.4], BoxCollider: {size: [2, 2, 1]}}");
  Walk(player, {}, 1);
  Walk(player, {0, 0, -5}, 1);
  EXPECT_LT(player.Position().z, 16);
}

}  // namespace
