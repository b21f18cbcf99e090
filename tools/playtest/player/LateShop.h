#pragma once

#include <climits>
#include <vector>

#include "engine/core/Math.h"

// The shop of someone who has played for weeks, which is as much as the game ever has to carry.
namespace playtest {

// A save with every permit, forty stocked racks in four rows, thirty boxes at the door, and both staff hired.
void PrepareLateShop(int mostGoodsOnLayer = INT_MAX);

// Where to stand, in the world, and which way to face to look down an aisle of that shop.
struct AisleEnd {
  engine::Vec3 spot;
  float yaw;
};
std::vector<AisleEnd> LateShopAisleEnds();

}  // namespace playtest
