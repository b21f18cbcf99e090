#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"

// Racks that were bought and not yet placed: where they may be let go of, and how they lie over restarts.
namespace {

using namespace engine;
using namespace playtest;
using namespace test;

using enum BaseMovableItem::MovableItemState;

constexpr int rackKinds = 7;  // The rows of "ItemCfg" from the produce stand on.

Vec3 InShop(Vec3 local) { return RackManager::Instance()->Object().ToWorld(local); }

std::vector<Handle<RackItem>> LooseRacks() {
  std::vector<Handle<RackItem>> loose = RackManager::Instance()->RegisteredRacks();
  std::erase_if(loose, [](const auto& rack) { return rack->CurrentState() != 未放置; });
  return loose;
}

// Orders one of each kind in turn, and has them all arrive at once, as the rush buttons can.
void DeliverRacks(int count) {
  std::string queue;
  for (int i = 0; i < count; ++i) queue += fmt::format("{}{},0", i ? ";" : "", produceStand + i % rackKinds);
  store::SetString("GOODS_DELIVERY_SQUEUE_DATA", queue);
}
void ArriveAll() {
  while (!GoodsDeliveryManager::Instance()->IsEmpty()) {
    GoodsDeliveryManager::Instance()->SubmitNewGoodsArrive();
    Step();
  }
}

// Empty when the rack lies on the shop's floor, in no wall, counter, doorway or other rack.
std::string WhyNotFree(const RackItem& rack) {
  Volume body = rack.BodyVolume();
  body.halfSize -= 0.03f;  // Resting against a wall or a neighbour is fine.
  if (!physics::Raycast({body.center + axis::up * 5.0f, -axis::up}, 10, LayerMask::Of({"CanSetArea"}))) {
    return rack.RackID() + " is off the floor";
  }
  for (const auto& collider : physics::OverlapAll(body, LayerMask::Of({"NoSetArea"}))) {
    if (!collider->Object().IsWithin(rack.Object())) return rack.RackID() + " is in " + collider->Object().Name();
  }
  for (const auto& other : RackManager::Instance()->RegisteredRacks()) {
    if (other.Get() != &rack && physics::Overlap(body, other->BodyVolume())) {
      return rack.RackID() + " is inside " + other->RackID();
    }
  }
  return {};
}

// Edge to edge on the level; corner to corner when the two are not beside each other.
float GapBetween(const RackItem& one, const RackItem& other) {
  const Bounds a = one.BodyVolume().GetBounds(), b = other.BodyVolume().GetBounds();
  return glm::length(glm::max(glm::max(b.min - a.max, a.min - b.max), Vec3(0)) * onTheLevel);
}

Vec3 SavedPosition(const RackItem& rack) { return GameTool::LoadDataObj<RackItemData>(rack.RackID()).MyPosition(); }

TEST(LooseRacks, AreLetGoOfOnlyOnFreeFloorNearWhereTheGazePutsThem) {
  EnterShop([] { DeliverRacks(2); });
  ArriveAll();
  RackItem& rack = *LooseRacks().at(0);
  RackItem& other = *LooseRacks().at(1);
  const struct {
    const char* where;
    std::function<void()> aim;
    bool isFree = false;
  } cases[] = {
      {"level at the back wall",
       [] {
         WalkTo(InShop({4.5f, 0, 8.2f}));
         Face(0);
       }},
      {"at the foot of the back wall",
       [] {
         LookAt(InShop({4.5f, 0, 9.95f}));
       }},
      {"level at the separating wall",
       [] {
         WalkTo(InShop({2.5f, 0, 5}));
         Face(-90);
       }},
      {"over the counter",
       [] {
         CarryRackTo(InShop({8.4f, 0, 5.6f}), 0);
       }},
      {"over the other loose rack", [&] { CarryRackTo(other.Object().Position(), other.Object().Euler().y); }},
      {"over free floor",
       [] {
         CarryRackTo(InShop({2.2f, 0, 6}), 90);
       },
       true},
  };
  for (const auto& [where, aim, isFree] : cases) {
    LiftRack(rack);
    aim();
    const Vec3 gazeSpot = rack.Object().Position();
    ASSERT_EQ(WhyNotFree(rack).empty(), isFree) << where;
    Tap(Control::CancelPlace);
    Wait(2);
    ASSERT_FALSE(Player().HeldFixture()) << where;
    EXPECT_EQ(WhyNotFree(rack), "") << where;
    const float moved = glm::distance(rack.Object().Position() * onTheLevel, gazeSpot * onTheLevel);
    if (isFree) {
      EXPECT_LT(moved, 0.01f) << where << ": just where it was let go of";
    } else {
      EXPECT_LT(moved, 4.5f) << where << ": near the spot";
    }
    EXPECT_THAT(SavedPosition(rack), IsNear(rack.Object().LocalPosition(), 0.02f)) << where;
  }
}

// Laid as a person lays racks side by side: against the other, or an aisle away, where a customer walks; never a slot
// that a walk turns into and no body can follow, nor in front of a placed rack, where people stand at it.
TEST(LooseRacks, LieAgainstARackOrAnAisleAwayFromIt) {
  static constexpr int shelving = produceStand + 1;
  static constexpr Vec3 placed{3, 0, 5};
  const struct {
    const char* where;
    Vec3 loose;
  } cases[] = {
      {"0.75 m before the placed one's front", placed + Vec3(0, 0, -1.45f)},
      {"0.3 m behind the placed one", placed + Vec3(0, 0, 0.95f)},
      {"0.75 m beside the placed one", placed + Vec3(2, 0, 0)},
      {"in the placed one's front room", placed + Vec3(0, 0, -0.8f)},
  };
  for (const auto& [where, loose] : cases) {
    SCOPED_TRACE(where);
    InEarlierRun(
        [&] {
          PrepareStartingRacks({}, {});
          PrepareRack(shelving, placed, 0);
          PrepareLooseRack(shelving, loose, 0);
        },
        [&] {
          const RackItem& standing = Rack(2);
          const RackItem& lying = Rack(3);
          const float gap = GapBetween(lying, standing);
          Expect(gap <= 0.1f || gap >= 1.1f, fmt::format("{}: a gap of {:.2f} m", where, gap));
          const Bounds body = lying.BodyVolume().GetBounds();
          const Bounds front = standing.BodyVolume().GetBounds();
          const bool inFrontRoom = body.max.z > front.min.z - 1.1f + 0.05f && body.min.z < front.min.z &&
                                   body.max.x > front.min.x && body.min.x < front.max.x;
          Expect(!inFrontRoom, fmt::format("{}: it lies in the aisle before the placed one", where));
          Expect(WhyNotFree(lying).empty(), WhyNotFree(lying));
        });
  }
}

TEST(LooseRacks, ADeliveredOneKeepsOffABoxOnTheFloor) {
  EnterShop();
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(apples);
  GoodsDeliveryManager::Instance()->SubmitNewGoodsArrive();
  WaitUntil("the box", [] { return BoxManager::Instance()->BoxCount() > 0; });
  MyBox& box = *BoxManager::Instance()->Boxes().front();
  box.Object().SetPosition(RackManager::Instance()->DefaultNewRackTF().Position() + Vec3(0, 0.3f, 0));
  Wait(2);  // It falls where the racks are delivered.
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(produceStand);
  ArriveAll();
  RackItem& rack = *LooseRacks().at(0);
  EXPECT_FALSE(physics::Overlap(rack.BodyVolume(), box.BodyVolume()));
}

TEST(LooseRacks, TwentyThatWereNeverTouchedComeBackWhereTheyLayWithNothingThrownAbout) {
  InEarlierRun([] { DeliverRacks(20); },
               [] {
                 ArriveAll();
                 Wait(6);
               });
  for (int start = 1; start <= 2; ++start) {
    InEarlierRun({}, [start] {
      const auto loose = LooseRacks();
      Expect(loose.size() == 20, "twenty loose racks");
      std::vector<Vec3> first;
      for (const auto& rack : loose) {
        Expect(glm::distance(rack->Object().LocalPosition(), SavedPosition(*rack)) < 0.1f,
               fmt::format("start {}: {} where it was left", start, rack->RackID()));
        first.push_back(rack->Object().Position());
      }
      float farthest = 0;
      const FrameWatch watch([&] {
        for (size_t i = 0; i < loose.size(); ++i) {
          farthest = std::max(farthest, glm::distance(loose[i]->Object().Position(), first[i]));
        }
      });
      Wait(5);
      Expect(farthest <= 0.1f,
             fmt::format("start {}: none moved more than 0.1 m, but one moved {:.2f} m", start, farthest));
      for (const auto& rack : loose) {
        const std::string why = WhyNotFree(*rack);
        Expect(why.empty(), fmt::format("start {}: {}", start, why));
      }
    });
  }
}

TEST(LooseRacks, OnePushedAsideComesBackWhereItWasPushed) {
  TempFolder();  // The same for both runs.
  const JsonValue pushed = InOwnProcess([] {
    EnterShop([] { DeliverRacks(1); });
    ArriveAll();
    RackItem& rack = *LooseRacks().at(0);
    Wait(3);
    const Vec3 before = rack.Object().LocalPosition();
    RigidBody& body = *rack.GetComponent<RigidBody>();
    body.AddImpulse(Vec3(0, 0, 3) * body.Mass());  // A shove towards the back of the shop.
    Wait(4);
    const Vec3 after = rack.Object().LocalPosition();
    Expect(glm::distance(before, after) > 0.5f, "the shove to move it");
    return JsonValue(JsonArray{after.x, after.y, after.z});
  });

  EnterShop();
  const auto& at = pushed.AsArray();
  const Vec3 whereLeft(static_cast<float>(at[0].AsNumber()), static_cast<float>(at[1].AsNumber()),
                       static_cast<float>(at[2].AsNumber()));
  EXPECT_THAT(LooseRacks().at(0)->Object().LocalPosition(), IsNear(whereLeft, 0.05f));
}

// Let go of too far from the shop to find it floor there, it goes back to where it was lifted from: onto the free
// floor nearest to that, since a push may have left it where no rack is let lie.
TEST(LooseRacks, OneLetGoOfFarAcrossTheRoadComesBackOntoFreeFloorAndIsSavedThere) {
  TempFolder();
  const JsonValue left = InOwnProcess([] {
    EnterShop([] { DeliverRacks(1); });
    ArriveAll();
    RackItem& rack = *LooseRacks().at(0);
    rack.Object().SetLocalPosition({6.4f, 0, 2.6f});  // Pushed into the way to the counter.
    Wait(3);
    Expect(!WhyNotFree(rack).empty(), "a rack pushed where none is let lie");
    LiftRack(rack);
    WalkTo(InShop({8.3f, 0, -2.6f}));  // Out of the door,
    WalkTo(InShop({8, 0, -7}));
    Face(180);
    PressKey(input::Key::W, 3);  // over the road,
    Face(-90);
    PressKey(input::Key::W, 6);  // and far along the other side.
    Face(-135);
    Expect(glm::distance(rack.Object().LocalPosition() * onTheLevel, Vec3(4.6f, 0, 2.6f)) > 35,
           "the rack farther from the shop's free floor than a let-go rack looks for it");
    Tap(Control::CancelPlace);
    Step();
    const auto shownAndSaved = [&](const char* when) {
      const std::string why = WhyNotFree(rack);
      Expect(why.empty(), fmt::format("{}: {}", when, why));
      const Vec3 saved = SavedPosition(rack), shown = rack.Object().LocalPosition();
      Expect(glm::distance(saved, shown) < 0.02f,
             fmt::format("{}: saved at ({:.2f}, {:.2f}, {:.2f}), shown at ({:.2f}, {:.2f}, {:.2f})", when, saved.x,
                         saved.y, saved.z, shown.x, shown.y, shown.z));
    };
    shownAndSaved("let go of");
    Expect(glm::distance(rack.Object().LocalPosition(), Vec3(6.4f, 0, 2.6f)) < 2.5f, "it to lie near its old spot");
    Wait(4);
    shownAndSaved("come to rest");
    const Vec3 at = rack.Object().LocalPosition();
    return JsonValue(JsonArray{at.x, at.y, at.z});
  });

  EnterShop();
  const auto& at = left.AsArray();
  const Vec3 whereLeft(static_cast<float>(at[0].AsNumber()), static_cast<float>(at[1].AsNumber()),
                       static_cast<float>(at[2].AsNumber()));
  EXPECT_THAT(LooseRacks().at(0)->Object().LocalPosition(), IsNear(whereLeft, 0.05f)) << "the next start leaves it";
}

}  // namespace
