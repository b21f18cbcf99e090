/*
 * Hands out slots and generations so that a ticket goes stale when its thing is destroyed. After
 * {0, 1} dies, slot 0 moves to generation 2, and the next thing made gets {0, 2}, which old
 * handles do not match.
 */
#include "engine/core/Handle.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(Ticket::generations.size());
    Ticket::generations.push_back(1);
  }
  ticket = {freeSlots.back(), Ticket::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  ++Ticket::generations[ticket.slot];
  freeSlots.push_back(ticket.slot);
}

void ThrowAbsent(const std::type_info& pointerType) {
  const std::string name = TypeName(pointerType);
  // The type arrives as a pointer, so the last character is cut to drop the '*'.
  throw Error("Used a " + name.substr(0, name.size() - 1) + " that is absent or destroyed");
}

}  // namespace engine
