/*
 * Holds the fields that graphics have in common.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  // Follows the colour, so that it has the last word on alpha.
  fields("alpha", color.a);
  fields("catchesTouches", catchesTouches);
}

RectTransform& Graphic::GetRect() const { return *Object().GetRect(); }

}  // namespace engine
