#include "engine/physics/Volume.h"
#include "engine/scene/Template.h"
#include "npc/ShopWithPeople.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "npc/body/RandomSpot.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"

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
// is a narrow way beside a shelf, and each walks on to another spot as soon as it arrives. They keep their pace: the
// walks are the same whatever their figures do to keep apart.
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

}  // namespace
