#pragma once

#include <optional>

#include "engine/core/Math.h"

// What a sensible player spends the takings on. `demand` is how many units a day's customers are expected to buy.
namespace playtest {

struct RackSpot {
  engine::Vec3 point;
  float yaw;
};
// Along the front or the back wall of the shop as it is now, nearest the counter first.
std::optional<RackSpot> FreeRackSpot();

// Permits, a rack and a cashier, as far as the money goes once the day's stock is allowed for.
void Invest(int demand);
// The dearest goods that the money and the empty layers allow, since they earn most for each customer.
void OrderStock(int demand);

}  // namespace playtest
