/*
 * Pins down the order in which components are created, enabled, started, stepped and destroyed,
 * and what handles, copies, scene loads and poses do along the way. The small components append a
 * word to one shared string from their hooks; a test runs some frames and compares the string. The
 * pose tests at the end compare positions and sizes instead.
 */
#include "engine/scene/BoundCalls.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Settling.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

std::string story;

// Empties the story as it reads it, so that the next comparison covers only what came after this
// one.
std::string TakeStory() { return std::exchange(story, {}); }

class Witness : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("partner", partner);
    fields("onPoke", onPoke);
    // Lets a bound call in YAML find the method by name, as "call: Count" does in the copy test.
    fields("Count", this, &Witness::Count);
  }
  void Count(int amount) { total += amount; }

  Handle<SceneObject> partner;
  BoundCalls onPoke;
  int total = 0;
  bool failsInUpdate = false;

 protected:
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnUpdate() override {
    // Throws before telling, so a failed step leaves no "update" in the story.
    if (failsInUpdate) throw Error("broken step");
    Tell("update");
  }

 private:
  // Only the first letter of the name is told, which also drops the "(Clone)" that Make leaves at
  // the end. Objects in one test need different first letters to be told apart.
  void Tell(std::string_view what) { story += fmt::format("{}:{} ", Object().Name()[0], what); }
};
ENGINE_COMPONENT(Witness);

// Follows whatever the others did in the step, however early it came.
class Follower : public Component {
 protected:
  bool StepsLast() const override { return true; }
  void OnUpdate() override { story += fmt::format("{}:follow ", Object().Name()[0]); }
};
ENGINE_COMPONENT(Follower);

TEST(LifeCycle, OneThatStepsLastComesAfterThoseMadeLater) {
  // Made first on purpose: by order of making alone, f would step before a and b.
  Make("{name: f, Follower: }");
  Make("{name: a, Witness: , children: [{name: b, Witness: }]}");
  // Drops the creating and enabling, which this test does not compare.
  TakeStory();
  RunFrames();
  EXPECT_EQ(TakeStory(), "a:start b:start a:update b:update f:follow ");
}

class LateWalker : public Component {
 protected:
  void OnLateUpdate() override { story += fmt::format("{}:walk ", Object().Name()[0]); }
};
ENGINE_COMPONENT(LateWalker);

// Inherits the late step and changes only its place in the order, so it too tells "walk".
class LateFollower : public LateWalker {
 protected:
  bool StepsLast() const override { return true; }
};
ENGINE_COMPONENT(LateFollower);

TEST(LifeCycle, TheSettlingComesOnceAFrameAfterEveryLateStep) {
  settling::Add([] { story += "settle "; });
  Make("{name: f, LateFollower: }");
  Make("{name: a, LateWalker: }");
  SceneObject& b = Make("{name: b, LateWalker: }");
  RunFrames();
  EXPECT_EQ(TakeStory(), "a:walk b:walk f:walk settle ");

  // Switched off and on, and made in the middle of the frame's steps: neither comes after the settling.
  b.SetActive(false);
  b.SetActive(true);
  Make("{name: c, LateFollower: }");
  RunFrames(2);
  // Being switched back on does not move b behind those that step last, and c, the newer of those,
  // comes after f.
  EXPECT_EQ(TakeStory(), "a:walk b:walk f:walk c:walk settle a:walk b:walk f:walk c:walk settle ");
}

TEST(LifeCycle, HooksRunInOrderAndInactiveObjectsWait) {
  SceneObject& a = Make("{name: a, Witness: , children: [{name: b, Witness: }, {name: c, active: false, Witness: }]}");
  EXPECT_EQ(a.Name(), "a(Clone)");
  // The whole tree is created before any of it is enabled. The inactive c gets neither hook yet.
  EXPECT_EQ(TakeStory(), "a:create b:create a:enable b:enable ");
  RunFrames();
  EXPECT_EQ(TakeStory(), "a:start b:start a:update b:update ");

  a.SetActive(false);
  // Active by its own switch, c still waits, because its parent is off.
  a.Child(1).SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeStory(), "a:disable b:disable ");
  a.SetActive(true);
  // Now c gets the creation it missed, while a and b are only enabled again. The next frame
  // likewise starts c alone.
  EXPECT_EQ(TakeStory(), "c:create a:enable b:enable c:enable ");

  a.Child(0).Destroy();
  // Destroying waits for the end of the frame: b still counts as a child here and still gets its
  // update below.
  EXPECT_EQ(a.ChildCount(), 2);
  RunFrames();
  EXPECT_EQ(TakeStory(), "c:start a:update b:update c:update b:disable b:destroy ");
  EXPECT_EQ(a.ChildCount(), 1);
}

TEST(LifeCycle, WhatIsDestroyedBeforeItsFirstFrameNeverStarts) {
  Make("{name: a, children: [{name: b, Witness: }]}").Destroy();
  // Destroys the component alone; the object c stays.
  Make("{name: c, Witness: }").GetComponent<Witness>()->Destroy();
  RunFrames();
  // The component goes before the tree of a, although the tree was destroyed first.
  EXPECT_EQ(TakeStory(), "b:create b:enable c:create c:enable c:disable c:destroy b:disable b:destroy ");
}

TEST(LifeCycle, AnErrorEndsOnlyItsOwnStep) {
  Make("{name: a, Witness: }").GetComponent<Witness>()->failsInUpdate = true;
  Make("{name: b, Witness: }");
  RunFrames();
  // Whatever a threw, b must still get its step in the same frame. The error is logged once, for
  // the one frame run.
  EXPECT_THAT(TakeStory(), HasSubstr("b:update"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken step"));
}

TEST(LifeCycle, HandlesAndCallbacksLetGoOfTheDestroyed) {
  const Handle<Witness> old = Make("{name: a, Witness: }").GetComponent<Witness>();
  Event<int> event;
  event.Add(old.Get(), &Witness::Count);
  event.Add(old.Get(), &Witness::Count);
  // Takes away one of the two equal entries, so the call with 2 brings the total to 2, not 4 or 0.
  event.Remove(old.Get(), &Witness::Count);
  event(2);
  EXPECT_EQ(old->total, 2);

  old->Object().Destroy(0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(old);
  RunSeconds(0.2f);
  // A newcomer of the same name and type must not be taken for the old one, neither by the handle
  // nor by the event.
  const Handle<Witness> fresh = Make("{name: a, Witness: }").GetComponent<Witness>();
  EXPECT_FALSE(old);
  EXPECT_NE(old, fresh);
  EXPECT_THROW(old->Count(1), Error);
  // Calling a destroyed target does nothing but drop its entry, which leaves the event empty.
  event(2);
  EXPECT_TRUE(event.IsEmpty());
  EXPECT_EQ(fresh->total, 0);
}

TEST(LifeCycle, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
  SceneObject& list = Make(R"(
name: list
children:
  - name: row
    Witness: {partner: outside}
    children:
      - {name: button, Witness: {partner: row, onPoke: {call: Count, on: row, value: 3}}}
  - name: outside
)");
  // Added at run time and not in the YAML, so the copy has to be taken from the living object.
  list.Child(0).Child(0).AddComponent<RectTransform>();
  SceneObject& copy = list.Child(0).Instantiate(list);
  const auto button = copy.Child(0).GetComponent<Witness>();
  // The copied call must reach the copy's own row: 3 is added there, and the original row stays at
  // 0.
  button->onPoke(button->Object());

  EXPECT_EQ(button->partner, copy);
  EXPECT_EQ(copy.GetComponent<Witness>()->partner, list.Child(1));
  EXPECT_EQ(copy.GetComponent<Witness>()->total, 3);
  EXPECT_EQ(list.Child(0).GetComponent<Witness>()->total, 0);
  EXPECT_TRUE(button->Object().GetRect());
}

TEST(LifeCycle, ABackgroundLoadIsHeldAndSparesKeptObjects) {
  // x names y before y appears in the file, so references can be resolved only once both are
  // known.
  WriteAsset("Scenes/Two.scene.yaml", "objects: [{name: x, Witness: {partner: y}}, {name: y, Witness: }]");
  const Handle<SceneObject> kept = SceneObject::Create("kept");
  const Handle<SceneObject> old = SceneObject::Create("old");
  kept->KeepAcrossScenes();

  const scenes::Loading loading = scenes::LoadInBackground("Two");
  RunFrames(5);
  // Progress stops at 0.9 however many frames pass, until activation is allowed. Nothing of the
  // new scene can be found before then.
  EXPECT_EQ(loading.Progress(), 0.9f);
  EXPECT_FALSE(SceneObject::FindByName("x"));

  loading.AllowActivation();
  RunFrames(2);
  EXPECT_TRUE(loading.IsDone());
  EXPECT_EQ(TakeStory(), "x:create y:create x:enable y:enable x:start y:start x:update y:update ");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(old);
}

TEST(Pose, ReparentingKeepsTheChosenPose) {
  SceneObject& parent = Make("{at: [1, 0, 0], turn: [0, 90, 0], scale: 2}");
  SceneObject& child = Make("{at: [3, 0, 0], turn: [30, -45, 10]}");
  child.SetParent(parent);
  // The child is 2 to the right of the parent in the world. The turn makes that the parent's
  // forward axis, and its scale of 2 halves it: (0, 0, 1).
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
  // The world turn is unchanged; -45 reads back as 315.
  EXPECT_THAT(child.Euler(), IsNear(Vec3(30, 315, 10), 1e-3f));
  EXPECT_EQ(child.WorldScale(), Vec3(1));
  EXPECT_LT(child.Forward().y, 0) << "positive pitch looks down";

  parent.SetLocalScale(Vec3(0));
  child.SetPosition({5, 5, 5});
  // With a scale of zero every local position lands on the parent, so the child stays at (1, 0, 0)
  // whatever is asked for.
  EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
}

TEST(Pose, RectanglesFollowTheirParent) {
  SceneObject& panel = Make("Rect: {size: [400, 200]}");
  const auto badge = Make("Rect: {anchor: top-right, at: [-10, -10], size: [40, 20]}", panel).GetRect();
  const auto bar = Make("Rect: {anchor: bottom-fill, size: [0, 30], margin: [20, 0]}", panel).GetRect();
  panel.GetRect()->SetSize({600, 400});

  EXPECT_EQ(badge->AnchoredPosition(), Vec2(-10, -10));
  // The panel is centred, so at 600 by 400 its top right corner is (300, 200), and the badge's own
  // corner lies 10 inside it both ways.
  EXPECT_EQ(badge->WorldCorners()[2], Vec3(290, 190, 0));
  // The margin of 20 is taken off both ends: 600 - 40 = 560.
  EXPECT_EQ(bar->Size(), Vec2(560, 30));
  EXPECT_EQ(bar->Object().Instantiate(panel).GetRect()->WorldCorners()[0], Vec3(-280, -200, 0));
}

}  // namespace
