#pragma once

#include "ui/computer/OfferGrid.h"

// A service, bought with energy from a given shop level and day of play on. The clearing of empty boxes is never owned:
// it is done each time that it is bought.
class ServerGrid : public OfferGrid {
 public:
  void Init(int buyID);
  State CheckState();
  void GoBuy() override;
};
