/*
 * Counts the goods on hand, and the deliveries by adding each box once, when it is first seen.
 */
#include "playtest/player/Ledger.h"

#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {

int UnitsInStock() {
  int units = RackManager::Instance()->AllGoodsCount();
  for (const auto& box : BoxManager::Instance()->Boxes()) {
    if (box && !box->IsDiscarded()) units += box->hasCount;
  }
  return units;
}

SalesTally::SalesTally() : stockAtStart(UnitsInStock()), watch([this] { CountNewBoxes(); }) {
  CountNewBoxes();
  delivered = 0;  // Those are in the stock already.
}

void SalesTally::CountNewBoxes() {
  for (const auto& box : BoxManager::Instance()->Boxes()) {
    const engine::Ticket ticket = box.GetTicket();
    // The slot alone would not do: a later box may take over a slot, and is told apart by its
    // generation.
    if (box && seenBoxes.emplace(ticket.slot, ticket.generation).second) delivered += box->hasCount;
  }
}

}  // namespace playtest
