/*
 * Registers the clip-end method under the name that animation events use, and stops the object's
 * Animation, if it has one, at each enabling.
 */
#include "foundation/managers/OnAnimationCompletedEvent.h"

#include "engine/motion/Animation.h"

using namespace engine;

ENGINE_COMPONENT(OnAnimationCompletedEvent);

void OnAnimationCompletedEvent::Describe(Fields& fields) {
  fields("OnAnimationClipPlayCompleted", this, &OnAnimationCompletedEvent::OnAnimationClipPlayCompleted);
}

void OnAnimationCompletedEvent::OnEnable() {
  if (const Handle<Animation> animation = GetComponent<Animation>()) animation->Stop();
}
