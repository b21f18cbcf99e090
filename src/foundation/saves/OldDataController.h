#pragma once

#include <string>
#include <vector>

#include "shopfloor/racks/RackItemData.h"

// Takes over a save of the older layout, which kept its racks under numbered keys. They are converted at start-up and
// made when the game scene starts.
namespace OldDataController {

struct OldRack {
  RackItemData record;  // Without its row and its id, which the registry gives it.
  std::string templateName;
};

void StartHandleOldData();
const std::vector<OldRack>& AllOldRack();
// For the registry, in the frame in which it has stored those racks. Any sooner, a quit would lose them.
void DeleteOldRackKeys();

}  // namespace OldDataController
