#include "engine/ui/layout/Layout.h"

#include <unordered_set>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine::layout {
namespace {

std::vector<Handle<SceneObject>> dirty;
bool rebuilding = false;

// The highest object whose layout a change of this one can disturb.
SceneObject& RootOf(SceneObject& object) {
  const auto parent = object.Parent();
  return parent && parent->GetComponent<LayoutGroup>() ? RootOf(*parent) : object;
}

// Widths come first, because they decide where texts wrap. Sizes are gathered upwards, then places handed downwards.
void Rebuild(SceneObject& root) {
  const auto rules = root.GetComponentsInChildren<LayoutRule>();
  rebuilding = true;
  Guarded([&] {
    for (const LayoutAxis axis : {widthAxis, heightAxis}) {
      for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if ((*rule)->IsEnabled()) (*rule)->Fit(axis);
      }
      for (const auto& rule : rules) {
        if (rule->IsEnabled()) rule->Arrange(axis);
      }
    }
  });
  rebuilding = false;
}

}  // namespace

void RebuildNow(SceneObject& object) {
  if (!object.IsActiveSelf()) Rebuild(object);
  Rebuild(RootOf(object));
}

void MarkDirty(SceneObject& object) {
  // What is inactive now is marked when it is enabled.
  if (!rebuilding && object.IsActiveInHierarchy()) dirty.emplace_back(object);
}

void Settle() {
  std::vector<SceneObject*> roots;
  std::unordered_set<const SceneObject*> known;
  for (const auto& object : std::exchange(dirty, {})) {
    if (!object) continue;
    SceneObject& root = RootOf(*object);
    if (known.insert(&root).second) roots.push_back(&root);
  }
  for (SceneObject* root : roots) {
    auto above = root->Parent();
    while (above && !known.contains(above.Get())) above = above->Parent();
    if (!above) Rebuild(*root);
  }
}

}  // namespace engine::layout
