/*
 * Asks the physics world what a ray meets, what shares room with a volume and which triggers are
 * entered, and compares the answers with shapes whose places can be worked out by hand. Scenes are
 * built from YAML, then moved, switched off or destroyed between questions. Many questions follow
 * a change with no frame in between, so the queries themselves have to notice it. Hits turns a
 * ray's results into a string, and Feeler does the same for trigger events, so that order and
 * number are checked in one comparison.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace engine;
using namespace test;

constexpr Ray ahead{{0, 0, 0}, axis::forward};

// The first letters of the objects hit.
std::string Hits(LayerMask layers = {}, size_t most = 8) {
  std::string letters;
  for (const RayHit& hit : physics::RaycastAll(ahead, 20, layers, most)) letters += hit.object->Name()[0];
  return letters;
}

TEST(PhysicsRays, HitTheNearestFirstAndSeeEveryChangeAtOnce) {
  // The children are listed from far to near, so the order "abc" must come from distance. The
  // trigger b counts as a hit, while the shapes that the ray starts inside do not.
  SceneObject& row = Make(R"(
    children:
      - {name: c, at: [0, 0, 9], layer: Far, BoxCollider: }
      - {name: b, at: [0, 0, 6], BoxCollider: {isTrigger: true}}
      - {name: a, at: [0, 0, 3], CapsuleCollider: }
      - {name: round the eye, BoxCollider: , CapsuleCollider: }
      - {name: out of reach, at: [0, 0, 21], BoxCollider: }
  )");
  EXPECT_EQ(Hits(), "abc");
  EXPECT_EQ(Hits({}, 2), "ab");
  // Layers are sorted out before the limit applies: a and b are nearer than c, yet do not use up
  // the one place.
  EXPECT_EQ(Hits(LayerMask::Of({"Far"}), 1), "c");

  // No frame runs between these changes and the questions about them. Child 0 is c, which now
  // stands in front of a, and b is switched off, hence "ca".
  row.Child(0).SetPosition({0, 0, 1.5f});
  row.Child(1).GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Hits(), "ca");
  row.Child(1).GetComponent<Collider>()->SetEnabled(true);
  row.Child(2).SetActive(false);
  row.Child(1).SetLayer(Layer::Named("Far"));
  EXPECT_EQ(Hits(LayerMask::Of({"Far"})), "cb");

  row.SetPosition({0.3f, 0, 0});
  // A scale of zero draws the children in to the row's own place and leaves nothing to hit. The
  // frames that follow run physics on the flattened shapes, which must come back whole at scale 1.
  row.SetLocalScale(Vec3(0));
  EXPECT_EQ(Hits(), "");
  RunFrames(3);
  row.SetLocalScale(Vec3(1));
  EXPECT_EQ(Hits(), "cb");
  row.Destroy();
  RunFrames();
  EXPECT_EQ(Hits(), "");
}

TEST(PhysicsRays, MeetShapesExactly) {
  // Distances follow from the shapes. The first box has its centre at 150 + 1 * 4 and half a depth
  // of 0.1 * 4 / 2, so its face is at 153.8. A capsule of radius 0.5 passed 0.3 off its axis is
  // met 0.4 before its centre, at 4.6, with the normal (-0.3, -0.4) / 0.5. A box without depth is
  // still hit.
  const struct {
    const char* object;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"{at: [0, 0, 150], scale: [1, 1, 4], BoxCollider: {size: 0.1, center: [0, 0, 1]}}", 153.8f, {0, 0, -1}},
      {"{at: [0, 0, 5], turn: [0, 30, 0], BoxCollider: {size: [9, 9, 0]}}", 5, {-0.5f, 0, -0.866f}},
      {"{at: [0.3, 0, 5], CapsuleCollider: }", 4.6f, {-0.6f, 0, -0.8f}},
      {"{at: [0, 0.8, 5], CapsuleCollider: }", 4.6f, {0, -0.6f, -0.8f}},
      {"{at: [0, 0, 5], turn: [90, 0, 0], CapsuleCollider: }", 4, {0, 0, -1}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.object);
    SceneObject& object = Make(expected.object);
    const auto hit = physics::Raycast(ahead, 200);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, expected.distance, 0.002f);
    EXPECT_THAT(hit->normal, IsNear(expected.normal, 0.002f));
    // Switched off so that the next case meets its own shape alone.
    object.SetActive(false);
  }
}

TEST(PhysicsRays, AHitBelongsToTheNearestBodyAbove) {
  SceneObject& rack = Make("{name: rack, at: [0, 0, 5], children: [{name: model, BoxCollider: }]}");
  SceneObject& model = rack.Child(0);
  SceneObject& porter = Make("{name: porter, RigidBody: {isKinematic: true}}");
  EXPECT_EQ(Hits(), "m");
  RigidBody& body = rack.AddComponent<RigidBody>();
  // The rack is a loose body from here on, and would fall out of the ray's way during the frames
  // below.
  body.SetUseGravity(false);
  rack.SetParent(porter);
  // Rack and porter both have a body above the model now, and the nearer one gets the hit. Once
  // the rack's body is gone it passes to the porter, and without a parent to the model itself.
  EXPECT_EQ(Hits(), "r");
  RunFrames(3);
  body.Destroy();
  RunFrames();
  EXPECT_EQ(Hits(), "p");
  model.SetParent(nullptr);
  EXPECT_EQ(Hits(), "m");
}

TEST(PhysicsColliders, AnAddedBoxFitsTheMeshAndKeepsItsCentreWhenResized) {
  SceneObject& sign = Make("{active: false, scale: 2, MeshRenderer: {mesh: {box: [1, 0.5, 3], at: [0, 4, 0]}}}");
  BoxCollider& box = sign.AddComponent<BoxCollider>();
  // The box takes its size from the mesh though the object is inactive: 1 by 0.5 by 3 at scale 2
  // is 2 by 1 by 6 in the world.
  EXPECT_THAT(box.WorldBounds().Size(), IsNear(Vec3(2, 1, 6), 0.001f));
  box.SetSize(Vec3(1));
  EXPECT_THAT(box.Center(), IsNear(sign.GetComponent<MeshRenderer>()->LocalBounds().Center(), 0.001f));
  // Keeps the comparison above from passing with both centres at zero.
  EXPECT_GT(box.Center().y, 3);
}

// Writes down the trigger events of one physics step. Step hands out the story and empties it, so
// each answer holds the events since the last one; two events in a step would run together and
// fail the comparison.
class Feeler : public Component, public TriggerListener {
 public:
  std::string Step() {
    physics::Step();
    return std::exchange(story, {});
  }

 private:
  void OnTriggerEnter(Collider& other) override { story += "enter " + other.Object().Name(); }
  void OnTriggerStay(Collider& other) override { story += "stay " + other.Object().Name(); }
  void OnTriggerExit(Collider& other) override { story += "exit " + other.Object().Name(); }

  std::string story;
};

TEST(PhysicsTriggers, FollowTheTrueShapesOfKinematicBodies) {
  // The trigger sits on a child while the listener is on the body's object. The ground overlaps it
  // too, but is not in the touched layer and so stays out of the story. With radii of 0.5 the
  // capsules meet below a distance of 1: at (0.8, 0.8) they are 1.13 apart, at (0.6, 0.6) only
  // 0.85.
  SceneObject& street = Make(R"(
    children:
      - {name: me, RigidBody: {isKinematic: true}, children: [{CapsuleCollider: {isTrigger: true, touches: [NPC]}}]}
      - {name: you, at: [0.8, 0, 0.8], layer: NPC, RigidBody: {isKinematic: true}, CapsuleCollider: }
      - {name: ground, BoxCollider: }
  )");
  Feeler& feeler = street.Child(0).AddComponent<Feeler>();
  SceneObject& you = street.Child(1);
  EXPECT_EQ(feeler.Step(), "") << "only their bounds overlap";
  you.SetPosition({0.6f, 0, 0.6f});
  EXPECT_EQ(feeler.Step(), "enter you");
  you.SetPosition({0, 0, 0});
  EXPECT_EQ(feeler.Step(), "stay you");
  you.SetActive(false);
  EXPECT_EQ(feeler.Step(), "exit you");
  you.SetActive(true);
  EXPECT_EQ(feeler.Step(), "enter you");
  you.Destroy();
  // Carries out the destruction before the next step. Unlike a collider that is switched off, a
  // destroyed one is not told as an exit.
  World::Get().DestroyDoomed();
  EXPECT_EQ(feeler.Step(), "");
}

TEST(PhysicsOverlaps, FindWhatSharesRoomWithABoxTurnedOrNotAndPassOverWhatOnlyTouches) {
  // The wall's near face is at x 1.5, which the volumes below are measured against.
  Make(R"(
    children:
      - {name: wall, at: [2, 0, 0], layer: Far, BoxCollider: {size: [1, 2, 4]}}
      - {name: trigger, at: [0, 0, 2], BoxCollider: {isTrigger: true}}
      - {name: off, at: [0, 0, -2], active: false, BoxCollider: }
  )");
  const auto names = [](const Volume& volume, LayerMask layers = {}) {
    std::string found;
    for (const auto& collider : physics::OverlapAll(volume, layers)) found += collider->Object().Name() + ' ';
    return found;
  };
  const Volume unit{.halfSize = Vec3(0.5f)};
  EXPECT_EQ(names(unit), "");
  const Volume touching{.center = {1, 0, 0}, .halfSize = Vec3(0.5f)};
  EXPECT_EQ(names(touching), "") << "a face against a face is no overlap";
  // Half the diagonal of the turned box is 0.707, so its corner reaches x 1.607, past the wall's
  // face at 1.5. Unturned it would end at 1.4.
  const Volume turned{.center = {0.9f, 0, 0}, .rotation = FromEuler({0, 45, 0}), .halfSize = Vec3(0.5f)};
  EXPECT_EQ(names(turned), "wall ") << "its corner reaches into the wall";
  // It reaches x 1.6 and from z -3 to 3, so it also covers the inactive box at z -2, which must
  // not be found.
  const Volume long_{.center = {1, 0, 0}, .halfSize = {0.6f, 0.5f, 3}};
  EXPECT_EQ(names(long_), "wall trigger ");
  EXPECT_EQ(names(long_, LayerMask::Of({"Far"})), "wall ");
  EXPECT_TRUE(physics::Overlap(turned, long_));
  // The faces are at z -0.5 and -0.55, which leaves a gap of 0.05.
  EXPECT_FALSE(physics::Overlap(unit, {.center = {0, 0, -1.05f}, .halfSize = Vec3(0.5f)}));
}

}  // namespace
