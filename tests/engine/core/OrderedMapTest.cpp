/*
 * Takes one small map through a refused add, a removal and a re-insertion, then checks order and
 * lookup together.
 */
#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsItsOrderAndFindsItsKeysAfterARemoval) {
  engine::OrderedMap<std::string, int> map{{"pear", 1}, {"apple", 2}, {"fig", 3}};
  EXPECT_FALSE(map.Add("apple", 9));
  EXPECT_TRUE(map.Remove("pear"));
  EXPECT_FALSE(map.Remove("pear"));
  // A removed key comes back at the end, not in its old first place; fig must still be found after
  // the shift.
  map["pear"] = 4;
  map["fig"] += 10;

  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("apple", 2), Pair("fig", 13), Pair("pear", 4)));
  EXPECT_EQ(map.Find("plum"), nullptr);
  EXPECT_ANY_THROW(map.At("plum"));
}

}  // namespace
