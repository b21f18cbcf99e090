#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class MyBox;
class RackItem;
class RackLayout;

// Boxes and racks, by touches.
namespace playtest {

// Until every box that is saved or delivered has appeared and come to rest.
void WaitForBoxes();
// The ordinary boxes that nobody holds.
std::vector<engine::Handle<MyBox>> LooseBoxes();
// A layer that would take these goods, preferring one that has some already.
engine::Handle<RackLayout> LayerFor(int goodsId);

// False when it cannot be got at, as under another box.
bool TryPickUp(engine::Handle<MyBox> box);
void PickUp(engine::Handle<MyBox> box);
// The rest work on the carried box.
void OpenCarton();
// Until the box is empty or the layer full.
void Unload(engine::Handle<RackLayout> layer);
void BinBox();
void ThrowBox();
// Shelves what it can of the carried box, then bins it or, with goods left, puts it down by the door.
void PutAwayCarriedBox();

void LiftRack(engine::Handle<RackItem> rack);
// Brings the carried rack over a point of the floor, facing `yaw`, without putting it down.
void CarryRackTo(engine::Vec3 point, float yaw);
// False when the spot is refused, and the rack is then still in hand.
bool TryPlaceRack();
// Puts a loose rack up where a rack may stand; with no such place, sets it down by the door.
void CarryOutOfTheWay(engine::Handle<RackItem> rack);

}  // namespace playtest
