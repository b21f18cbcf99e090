/*
 * Checks the prefabs of people: that a dress id restores a look, and that the animator's
 * parameters lead to the right poses and clip events. Tests set parameters, let frames run, and
 * then read the positions of the hands or the counts in Witness. Every test runs once for each
 * prefab named at the end of the file.
 */
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "npc/body/Npc_Dressed.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

using namespace engine;
using testing::MatchesRegex;

namespace {

// Stands in for the body and the customer's role, which receive the clips' events.
class Witness : public Component {
 public:
  // Binds the methods to names, by which the clips' events find them; a name that differs from the
  // event's would leave its counter at 0.
  void Describe(Fields& fields) override {
    fields("OnFootDown", this, &Witness::OnFootDown);
    fields("GetPayMentObj", this, &Witness::GetPayMentObj);
  }
  void OnFootDown() { ++steps; }
  void GetPayMentObj() { ++payments; }

  int steps = 0;
  int payments = 0;
};

class PersonTest : public testing::TestWithParam<const char*> {
 protected:
  // Every mesh that shows, with its colour.
  static auto LookOf(const SceneObject& someone) {
    // The pairs follow the order of the children, so two looks compare equal only between bodies
    // built alike, such as two of the same prefab.
    std::vector<std::pair<Asset<Mesh>, Asset<Material>>> look;
    for (const auto& part : someone.GetComponentsInChildren<MeshRenderer>()) {
      look.emplace_back(part->GetMesh(), part->GetMaterial());
    }
    return look;
  }
  Vec3 Hand(std::string_view name) const { return person.FindDescendant(name)->Position(); }

  // Has to stay the first of these members: they are initialised in order of declaration, and the
  // others are taken from it.
  SceneObject& person = Instantiate(std::string("ItemPrefabs/Npc/") + GetParam());
  Npc_Dressed& dressed = *person.GetComponent<Npc_Dressed>();
  Animator& animator = *person.GetComponentInChildren<Animator>();
  Witness& witness = person.AddComponent<Witness>();
};

TEST_P(PersonTest, AnIdBringsBackTheSameLookAndABadOneIsMended) {
  const Handle<Npc_Dressed> twin =
      Instantiate(std::string("ItemPrefabs/Npc/") + GetParam()).GetComponent<Npc_Dressed>();
  for (int i = 0; i < 20; ++i) {
    const bool uniform = i % 2;
    dressed.PickDress(uniform);
    twin->PickDressByID(dressed.DressedID(), uniform);
    // An id from PickDress ends in the uniform flag, while one restored by PickDressByID has only
    // the three numbers.
    EXPECT_EQ(dressed.DressedID(), twin->DressedID() + (uniform ? ",True" : ",False"));
    EXPECT_EQ(LookOf(person), LookOf(twin->Object()));
    EXPECT_EQ(person.FindDescendant("Uniform")->IsActiveSelf(), uniform);
  }

  // Numbers out of range are clamped (9 to 4, -3 to 0), and an unreadable one is replaced while
  // its neighbours stay. An id with too few parts is dropped whole for a new pick, which is why
  // its result carries the flag.
  const std::pair<const char*, const char*> cases[] = {
      {"9,-3,2", "4,0,2"}, {"x,1,2,True", "[0-4],1,2"}, {"1,2", "[0-4],[0-3],[0-3],False"}};
  for (const auto& [given, worn] : cases) {
    dressed.PickDressByID(given, false);
    EXPECT_THAT(dressed.DressedID(), MatchesRegex(worn));
  }
}

TEST_P(PersonTest, PaysOnceAndHoldsOutTheHandUntilSatisfied) {
  animator.SetFloat("WalkType", 0.5f);
  animator.SetInt("MainState", 1);
  test::RunSeconds(1);
  // Reading the steps also sets them back to 0, so the next check sees only those made while
  // paying.
  EXPECT_EQ(std::exchange(witness.steps, 0), 4);

  // The payer is told to walk while it stands at the counter.
  animator.SetTrigger("Pay_Trigger");
  // MainState is still 1 here, so paying has to win over walking.
  test::RunSeconds(5);
  EXPECT_EQ(witness.steps, 0);
  const auto isOfferingAfter = [&](float reaction) {
    animator.SetInt("MainState", 0);
    animator.SetFloat("ReactionType", reaction);
    animator.SetTrigger("CashCollect_Trigger");
    test::RunSeconds(3);
    return Hand("Hand.L").z > 0.4f;
  };
  EXPECT_TRUE(isOfferingAfter(0));
  EXPECT_FALSE(isOfferingAfter(1));
  // Counted over the whole test, so neither reaction may set off a second payment.
  EXPECT_EQ(witness.payments, 1);
}

TEST_P(PersonTest, ReachesLowerForEachLowerShelf) {
  // Each reach must be at least 0.15 lower than the last. Starting from 2, the first hand is below
  // 1.85 and the fourth below 1.4.
  float lastHeight = 2;
  for (const float pickType : {0.0f, 0.25f, 0.5f, 0.75f}) {
    animator.SetFloat("PickType", pickType);
    animator.SetTrigger("PickBlend_Trigger");
    test::RunSeconds(0.8f);
    EXPECT_GT(Hand("Hand.R").z, 0.4f);
    EXPECT_LT(Hand("Hand.R").y, lastHeight - 0.15f);
    lastHeight = Hand("Hand.R").y;
    // Lets the clip run out, 2.4 seconds after its trigger, so that the next reach does not start
    // in the middle of this one.
    test::RunSeconds(1.6f);
    EXPECT_FALSE(animator.IsInState("Pick"));
  }
}

INSTANTIATE_TEST_SUITE_P(Both, PersonTest, testing::Values("Man", "Woman"));

}  // namespace
