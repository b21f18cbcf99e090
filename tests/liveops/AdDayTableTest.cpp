#include <gmock/gmock.h>

#include "liveops/ads/AdDayTable.h"

namespace {

// A table is read whole or not at all: one that does not read gives way to the default.
TEST(AdDayTable, TheLastElementWhoseDayHasComeHolds) {
  const std::vector<int> byDefault{0, 1, 2, 3, 4, 5, 6, 7};
  const std::tuple<const char*, int, std::vector<int>> cases[] = {
      {"0@0,1,2;3@1,2,3,4", 2, {0, 1, 2}},
      {"0@0,1,2;3@1,2,3,4", 3, {1, 2, 3, 4}},
      {"5@3", 1, {3}},
      {"0@1,12,2", 0, {1, 2}},
      {"0@1; 2@ 3 ,4", 2, {3, 4}},
      {"0@1;2@", 2, {}},
      {"0@1;x@2;1@y;2;", 9, byDefault},
      {"0@1;", 0, byDefault},
      {"-5@-1,-2", 0, byDefault},
      {"", 0, byDefault},
      {"nonsense", 0, byDefault},
  };
  for (const auto& [table, playDays, expected] : cases) {
    std::vector<int> positions;
    for (const E_ADPos position : ExplainDayAdControl(table, playDays).positions) {
      positions.push_back(static_cast<int>(position));
    }
    EXPECT_EQ(positions, expected) << table;
  }
}

}  // namespace
