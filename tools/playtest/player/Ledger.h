#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "playtest/player/Run.h"

// The figures of a stretch of play, as a shopkeeper would keep them.
namespace playtest {

// On the racks and in the boxes, carried ones too.
int UnitsInStock();

// From its making until it goes out of scope. Boxes bring goods at any hour, so what was sold is what the shop had at
// the start and was brought since, less what it has now.
class SalesTally {
 public:
  SalesTally();

  int StockAtStart() const { return stockAtStart; }
  int Delivered() const { return delivered; }
  int Sold() const { return stockAtStart + delivered - UnitsInStock(); }

 private:
  // Adds the goods of each box the first time that it is seen.
  void CountNewBoxes();

  std::set<std::pair<uint32_t, uint32_t>> seenBoxes;
  int stockAtStart;
  int delivered = 0;
  FrameWatch watch;
};

}  // namespace playtest
