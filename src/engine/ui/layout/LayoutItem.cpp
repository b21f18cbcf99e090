/*
 * Exposes the settings that LayoutGroup::Members reads from each child.
 */
#include "engine/ui/layout/LayoutItem.h"

namespace engine {

ENGINE_COMPONENT(LayoutItem);

void LayoutItem::Describe(Fields& fields) {
  fields("flex", flex);
  fields("ignore", ignore);
}

}  // namespace engine
