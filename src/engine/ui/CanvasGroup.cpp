/*
 * Answers whether an object may be used or may catch touches by climbing from it to the root,
 * where one enabled group with the setting off is enough to refuse.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// The member pointer lets one climb serve both settings. Disabled groups are passed over, and
// without a group the answer is yes.
bool HoldsUpwards(const SceneObject& object, bool CanvasGroup::*setting) {
  for (const SceneObject* level = &object; level; level = level->Parent().Get()) {
    const auto group = level->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !(*group.*setting)) return false;
  }
  return true;
}

}  // namespace

ENGINE_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  return HoldsUpwards(object, &CanvasGroup::interactable);
}

bool CanvasGroup::LetsCatchTouches(const SceneObject& object) {
  return HoldsUpwards(object, &CanvasGroup::blocksTouches);
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksTouches", blocksTouches);
}

}  // namespace engine
