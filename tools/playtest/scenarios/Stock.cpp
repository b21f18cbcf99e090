/*
 * Plays a delivery from loose boxes to full racks, then moves one rack. The boxes are set up in
 * the callback that StartGame takes; after that the scenario works from what BoxManager and
 * RackManager report, so goods must be shelved before the rack is moved.
 */
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Stocking.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int apples = 0, bananas = 1, bread = 3, water = 4;

void PrepareDelivery() {
  PrepareFreePlay();
  for (const int produce : {apples, bananas}) PrepareBox(E_BoxType::木架箱, produce, 12);
  for (const int dry : {bread, water}) PrepareBox(E_BoxType::纸箱, dry, 12);
}

// Carries four boxes in, shelves them, bins the boxes, and moves a rack.
void Stock(const Options& options, JsonObject& /*report*/) {
  StartGame(options.run, PrepareDelivery);
  AnswerPopupsAsTheyCome();
  WaitForBoxes();
  for (int count = 0; !LooseBoxes().empty(); ++count) {
    Expect(TryPickUp(LooseBoxes().back()), "to pick a box up");
    Wait(1);
    Shot(fmt::format("stock-box{}", count));
    PutAwayCarriedBox();
  }
  WaitUntil("the last box to be gone", [] { return BoxManager::Instance()->BoxCount() == 0; });
  // The delivery was four boxes of 12, and 4 x 12 = 48, so this number must follow any change in
  // PrepareDelivery.
  Expect(RackManager::Instance()->AllGoodsCount() == 48, "every unit to be on a rack");

  const Handle<RackItem> rack = RackManager::Instance()->GetAllRacks().back();
  // Half a unit behind the rack, against the way it faces. Place and yaw are read before the lift,
  // while the rack still stands.
  const Vec3 target = rack->Object().Position() - rack->Object().Forward() * 0.5f;
  const float yaw = rack->Object().Euler().y;
  LiftRack(rack);
  CarryRackTo(target, yaw);
  Shot("stock-moving");
  Expect(TryPlaceRack(), "the rack to be placed");
  Wait(0.5f);
  Shot("stock-done");
  QuitGame();
}

PLAYTEST_SCENARIO("stock", Stock);

}  // namespace
}  // namespace playtest
