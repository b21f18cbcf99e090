/*
 * Plays the shop by polling: each wait runs its lambda again and again, and each pass does at most
 * one job, such as one rack, one box or one customer, before it looks at the shop afresh.
 * TakeDeliveries works until nothing more is coming, and WorkUntilClosing until the day is over.
 */
#include "playtest/player/Shopkeeping.h"

#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/Buying.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int energyToKeep = 30;
constexpr double longestDaySeconds = 900;

bool HasPorter() { return NpcManager::instance->Remover() && NpcManager::instance->Remover()->HasJob(); }

// False when no box that can be got at has a place to go.
bool PutOneBoxAway() {
  for (const auto& box : LooseBoxes()) {
    // A handle can go null while an earlier box is being tried. An empty box needs no layer, as it
    // goes to the bin.
    if (!box || (box->hasCount > 0 && !LayerFor(box->GoodsId()))) continue;
    // Only now, with a box worth fetching, is the counter left.
    LeaveCounter();
    if (!TryPickUp(box)) continue;
    PutAwayCarriedBox();
    return true;
  }
  return false;
}

bool SetOneRackUp() {
  const auto spot = FreeRackSpot();
  for (const Handle<RackItem> rack : RackManager::Instance()->RegisteredRacks()) {
    if (rack->CanUse() || !spot) continue;
    Wait(2);  // It may still be falling.
    LiftRack(rack);
    CarryRackTo(spot->point, spot->yaw);
    WaitUntil("the rack's spot to be clear", TryPlaceRack);
    return true;
  }
  return false;
}

// A cashier may take the counter over in the middle of a sale.
void ServeUnlessRelieved() {
  try {
    EnterCounter();
    if (IsCustomerWaiting()) ServeCustomer();
  } catch (const Failure&) {
    // The failure is dropped only if a cashier is there now; otherwise nobody is serving, and it
    // goes on to the caller.
    if (!SettlementManager::instance->HasCashier()) throw;
  }
}

}  // namespace

bool RushDelivery() {
  // The energy must be above the reserve: at 30 this declines, at 31 it goes on.
  if (!habits.watchesVideos && DataManager::GetCurrentEnergy() <= energyToKeep) return false;
  WaitForControls();
  const auto tapIfInReach = [](const char* name) {
    const auto button = FindShown(name);
    const auto point = button ? ReachablePoint(*button) : std::nullopt;
    if (point) TapAt(*point);
    return point.has_value();
  };
  const int before = GoodsDeliveryManager::Instance()->Count();
  // When the button can't be reached this taps the other control instead, and TakeDeliveries calls
  // again on its next pass.
  if (!tapIfInReach(habits.watchesVideos ? "VideoSpeedUp.Btn" : "SanSpeedUp.Btn")) tapIfInReach("更多.tog");
  return WaitFor([before] { return GoodsDeliveryManager::Instance()->Count() < before; }, 2);
}

void TakeDeliveries() {
  WaitUntil(
      "the deliveries to be put away",
      [] {
        // Racks come before boxes, since a rack set up now may offer the layer that a box needs.
        if (SetOneRackUp() || PutOneBoxAway()) return false;
        // An empty delivery queue is not enough, because boxes may still be on their way into the
        // shop.
        if (GoodsDeliveryManager::Instance()->IsEmpty()) return !BoxManager::Instance()->HasBoxesComing();
        RushDelivery();
        return false;
      },
      3600);
}

// The player serves and tidies all the while, so a day that never ends is the game's: a customer who never finishes.
void WorkUntilClosing() {
  const SettlementManager& checkout = *SettlementManager::instance;
  WaitUntil(
      "the day to end and the last customer to go",
      [&] {
        if (AnswerPopup()) return false;
        // Customers come first; boxes are shelved only when the queue is empty or a cashier has
        // it, and no porter is at work.
        if (checkout.QueueLength() > 0 && !checkout.HasCashier()) {
          ServeUnlessRelieved();
        } else if (!HasPorter()) {
          PutOneBoxAway();
        }
        return IsDayOver();
      },
      longestDaySeconds, FailureKind::Stuck);
  LeaveCounter();
}

}  // namespace playtest
