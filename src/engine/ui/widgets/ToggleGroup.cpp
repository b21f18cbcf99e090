/*
 * Finds the group's toggles by searching everything below it, then dropping those whose nearest
 * group is another one.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/ui/widgets/Toggle.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);

std::vector<Handle<Toggle>> ToggleGroup::Members() const {
  auto toggles = Object().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
  std::erase_if(toggles, [this](const Handle<Toggle>& toggle) { return toggle->Group() != *this; });
  return toggles;
}

}  // namespace engine
