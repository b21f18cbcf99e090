#pragma once

#include "foundation/config/SharedEnums.h"
#include "liveops/wheel/PrizeWheelActivityData.h"
#include "shopfloor/racks/RackItemData.h"

// Saves to start from: `StartGame(settings, PrepareFreePlay)`, or call it first in a preparation of your own.
namespace playtest {

// The tutorial is over, the rating prompt has been answered, and the permits that cost nothing are owned. The
// check-in is over too, and there is no offline income, so neither screen opens by itself.
void PrepareFreePlay();
// With the default pools, unless the record has its own.
void PrepareWheel(PrizeWheelActivityData record);

// A placed rack of that row of "ItemCfg", relative to the registry's object. With any, the two default racks stay away.
void PrepareRack(int row, engine::Vec3 position, float yaw, const std::vector<RackLayoutData>& layers = {});
// One that was delivered and never placed, lying there.
void PrepareLooseRack(int row, engine::Vec3 position, float yaw);
// The two racks of a new game where the scene has them, with these goods.
void PrepareStartingRacks(const std::vector<RackLayoutData>& produce, const std::vector<RackLayoutData>& dry);
// A box that waits at the door.
void PrepareBox(E_BoxType kind, int goodsId, int count);

}  // namespace playtest
