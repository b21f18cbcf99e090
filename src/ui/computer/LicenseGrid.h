#pragma once

#include "ui/computer/OfferGrid.h"

// A permit, bought with money. The permits of one type are bought in the order of their levels, each from a given shop
// level on.
class LicenseGrid : public OfferGrid {
 public:
  void Init(int buyID);
  State CheckState();
  void GoBuy() override;

 private:
  void OnEnable() override { CheckState(); }

  int _LThisLevel = 0;
};
