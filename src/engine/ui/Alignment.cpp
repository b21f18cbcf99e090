/*
 * Reads a point in the unit square from joined words: "top" gives (0.5, 1), as an axis that no
 * word names stays at the middle. Of two words for one axis the later wins.
 */
#include "engine/ui/Alignment.h"

#include "engine/assets/DataNode.h"
#include "engine/text/Parse.h"

namespace engine {

Alignment Alignment::FromData(const DataNode& node) {
  Alignment alignment;
  for (const std::string& word : Split(node.Text(), '-')) {
    if (word == "left" || word == "right") {
      alignment.point.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      alignment.point.y = word == "top";
    } else if (word != "center") {
      node.Fail("unknown alignment '" + node.text + "'");
    }
  }
  return alignment;
}

}  // namespace engine
