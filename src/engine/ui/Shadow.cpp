/*
 * Reads a shadow from a lone number or from a map of settings.
 */
#include "engine/ui/Shadow.h"

namespace engine {

Shadow Shadow::FromData(const DataNode& node) {
  constexpr float dropPerBlur = 0.35f;
  Shadow shadow;
  shadow.blur = node.IsText() ? Read<float>(node) : ReadOr(node, "blur", 0.0f);
  if (shadow.blur < 0) node.Fail("a blur cannot be negative");
  // Also the default for a map without an offset: a blur of 24 drops the shadow by 8.4.
  shadow.offset = {0, -shadow.blur * dropPerBlur};
  if (node.IsText()) return shadow;

  node.AllowOnly({"blur", "offset", "color"});
  shadow.offset = ReadOr(node, "offset", shadow.offset);
  shadow.color = ReadOr(node, "color", shadow.color);
  return shadow;
}

}  // namespace engine
