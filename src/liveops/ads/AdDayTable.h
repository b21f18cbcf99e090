#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/SharedEnums.h"

// The places where an interstitial may show on one day of play.
struct DayAdControl {
  std::set<E_ADPos> positions;
  std::string explanation;  // For the log.
};

// One element of the table: from this day of play on, these positions. A position that names no E_ADPos is kept,
// to be told in the explanation and skipped.
struct DayAdElement {
  int day = 0;
  std::vector<int> positions;
};

// The table is "day@position,position;day@...", days rising, each number whole and not negative; "day@" switches every
// position off. A table is read whole or not at all: none for an empty one or one with an element that does not read.
std::optional<std::vector<DayAdElement>> ReadDayAdTable(std::string_view table);

// The last element whose day has come holds, or else the first. A table that does not read gives way to the default.
DayAdControl ExplainDayAdControl(std::string_view table, int playDays);
// Whether the table reads whole, with days that do not fall and positions that the game has: what a saved one must be.
bool IsDayTable(std::string_view table);
