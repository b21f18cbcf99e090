#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/widgets/Toggle.h"
#include "foundation/tools/ObjectTree.h"

using Toggles = std::vector<engine::Handle<engine::Toggle>>;

// Those below the descendant of that name, shown or not, in their order.
inline Toggles TogglesBelow(const engine::SceneObject& root, std::string_view groupName) {
  return GameTool::FindTheChild(root, groupName)
      ->GetComponentsInChildren<engine::Toggle>(engine::Search::IncludeInactive);
}

// Absent when none has that name.
inline engine::Handle<engine::RectTransform> RectOfToggle(const Toggles& toggles, std::string_view name) {
  for (const auto& toggle : toggles) {
    if (toggle->Object().Name() == name) return toggle->Object().GetRect();
  }
  return nullptr;
}
