#include "engine/navigation/NavAgent.h"
#include "foundation/player/UnlockData.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "shopfloor/Shop.h"

using namespace engine;
using namespace playtest;
using namespace test;

// A shop strewn with racks that were bought and never placed: its customers get what they came for, or give it up,
// and the queue goes on.
namespace {

constexpr int shelvingSingle = 50, shelvingDouble = 51, produceStandDouble = 49;
constexpr int firstSpacePermit = 8;
// Where a shop of 40 days had them, on the floor of its third extension: a placed shelf, a loose rack left 0.75 in
// front of it, where its customers stand, and a second shelf nearby, which gives the walkable ground round the first
// one's corner the shape that it had there.
constexpr Vec3 shelf{-1.2f, 0, 5.6f}, besideTheShelf{0.8f, 0, 4.4f}, beforeTheShelf{-1.695f, 0, 4.151f};
// Where the customer comes from, on the shelf's far side, and where it is going, in the gap.
constexpr Vec3 farSide{0.07f, 0, 0.5f}, intoTheGap{0.565f, 0, 0.7f};

// The head of the queue is still on its way to a spot that it chose before, from the shelf's far side round its end
// into the gap. Its walk cuts the corner more closely than its figure can step, and those who queue behind it wait.
TEST(StrewnShop, TheHeadOfTheQueueWhoseWalkTurnsIntoTheGapBeforeAShelfGetsToTheCounterOrLeaves) {
  EnterShopWithPeople([] {
    PrepareRack(shelvingDouble, shelf, 0, {{bread, 12}, {water, 12}});
    PrepareRack(shelvingSingle, besideTheShelf, 0);
    PrepareLooseRack(produceStandDouble, beforeTheShelf, 0);
  });
  AnswerPopupsAsTheyCome();
  for (int level = 0; level < 3; ++level) UnlockData::UnlockLicense(firstSpacePermit + level, LicenseKind::space);
  RackItem& loose = Rack(2);
  loose.Object().SetLocalPosition(beforeTheShelf);  // Where a push in play may leave it.
  Wait(3);
  ASSERT_THAT(loose.Object().LocalPosition(), IsNear(beforeTheShelf, 0.1f));

  SwitchSign(true);
  const Handle<Npc_Customer> head = AwaitCustomerIn(CustomerState::去排队);
  SceneObject& body = head->Object();
  body.SetPosition(Rack(0).Object().ToWorld(farSide));
  body.GetComponentInChildren<PersonalSpace>()->Place();
  body.GetComponent<NavAgent>()->Stop();  // From a stand.
  body.GetComponent<Npc_Behaviour>()->NavigateTo(loose.Object().ToWorld(intoTheGap));
  People().CreateCashierNpc(NpcManager::anySex, "", GameDefine::OneDayTime);

  const auto isThrough = [&] {
    return !head || head->State() == CustomerState::Null || head->State() >= CustomerState::开始结算;
  };
  float closest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < FramesIn(30) && !isThrough(); ++frame) {
    Step();
    closest = std::min(closest, ClosestPair());
  }
  EXPECT_TRUE(isThrough()) << "it reached the counter, or left, within 30 s";
  SwitchSign(false);
  for (int frame = 0; frame < FramesIn(120) && !People().Customers().empty(); ++frame) {
    Step();
    closest = std::min(closest, ClosestPair());
  }
  EXPECT_THAT(People().Customers(), testing::IsEmpty()) << "all were served within two minutes of closing";
  EXPECT_GE(closest, 0.45f);
}

}  // namespace
