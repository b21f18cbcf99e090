#pragma once

#include <set>
#include <string>
#include <string_view>

#include "foundation/config/SharedEnums.h"

// The places where an interstitial may show on one day of play.
struct DayAdControl {
  std::set<E_ADPos> positions;
  std::string explanation;  // For the log.
};

// The table is "day@position,position;day@...", days rising. The last element whose day has come holds, or else the
// first. A malformed element is skipped, and a table with no usable one gives way to the default.
DayAdControl ExplainDayAdControl(std::string_view table, int playDays);
// Whether every element is whole: a day, not before the one ahead of it, and positions that the game has.
bool IsDayTable(std::string_view table);
