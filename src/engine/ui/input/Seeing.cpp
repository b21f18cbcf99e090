#include "engine/ui/input/Seeing.h"

#include "engine/core/Time.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::pointers {
namespace {

// The first frame whose picture shows the object at rest, as far as the object itself goes.
int64_t AtRestFrom(const SceneObject& object, bool isTheControl) {
  int64_t from = object.ActiveSinceFrame();
  const auto after = [&from](int64_t lastMoved) {
    if (lastMoved > 0) from = std::max(from, lastMoved + 1);
  };
  after(tween::LastFrameOnItsWay(object));
  if (const auto clips = object.GetComponent<Animation>()) after(clips->LastFrameMovedOnce());
  // A group's opacity reaches all below it, a picture's only itself.
  if (const auto group = object.GetComponent<CanvasGroup>()) after(tween::LastFrameOnItsWay(*group));
  if (isTheControl) {
    for (const auto& graphic : object.GetComponents<Graphic>()) after(tween::LastFrameOnItsWay(*graphic));
  }
  return from;
}

// Its touch landed after `landedAfter`, in true time.
bool WasSeenBefore(const SceneObject& control, double landedAfter) {
  int64_t atRestFrom = 0;
  for (const SceneObject* level = &control; level; level = level->Parent().Get()) {
    atRestFrom = std::max(atRestFrom, AtRestFrom(*level, level == &control));
  }
  // A frame's picture is seen as the next frame begins.
  return landedAfter - time::RealStartOf(atRestFrom + 1) >= seeingSeconds;
}

}  // namespace

bool HasBeenSeen(const SceneObject& control) { return WasSeenBefore(control, time::RealNow()); }

bool HasBeenSeenByThisFramesTouch(const SceneObject& control) {
  return WasSeenBefore(control, time::RealNow() - time::RealDelta());
}

}  // namespace engine::pointers
