#pragma once

// A day in the shop, as a sensible player spends it.
namespace playtest {

// Has the next package come at once, for a video or for energy to spare. False when it did not.
bool RushDelivery();
// Waits for all that is on its way, sets racks up and shelves whatever has a place.
void TakeDeliveries();
// Serves, and shelves between customers, until the day is over and the last of them has gone.
void WorkUntilClosing();

}  // namespace playtest
