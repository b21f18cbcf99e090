/*
 * Answers what lies under a point by walking the canvases from last to first and, within each, the
 * children from last to first and before their parent, so that hits come out topmost first. The
 * queries for one hit and for all hits share this walk and differ in how many they want. Where no
 * graphic catches the point, HitAt falls back to the main camera's raycaster.
 */
#include "engine/ui/input/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/input/PointerRaycaster.h"
#include "engine/ui/input/Touch.h"
#include "engine/ui/layout/Layout.h"

namespace engine::pointers {
namespace {

bool Covers(const SceneObject& object, Vec2 point) {
  return object.GetRect() && object.GetRect()->ContainsWorldPoint(Vec3(point, 0));
}

// At least one enabled graphic must want the touch and each enabled filter must agree: a filter
// can only take a catch away, never make one.
bool Catches(SceneObject& object, Vec2 point) {
  if (!Covers(object, point)) return false;
  bool catches = false;
  ForEachHandler<Graphic>(object, [&](const Graphic& graphic) { catches |= graphic.CatchesTouches(); });
  ForEachHandler<TouchFilter>(object,
                              [&](const TouchFilter& filter) { catches &= filter.IsRaycastLocationValid(point); });
  return catches && CanvasGroup::LetsCatchTouches(object);
}

// Walks against the order of drawing, until there are as many hits as wanted.
void Gather(SceneObject& object, Vec2 point, size_t wanted, std::vector<Handle<SceneObject>>& hits) {
  // A mask cuts off its whole subtree outside its rectangle. Without one, children are still tried
  // where they stick out of their parent.
  if (Enabled<RectMask>(object) && !Covers(object, point)) return;
  const auto children = object.ChildView();
  for (auto child = children.rbegin(); child != children.rend() && hits.size() < wanted; ++child) {
    // A canvas within a canvas has its own place in the order.
    if ((*child)->IsActiveSelf() && !Enabled<Canvas>(**child)) Gather(**child, point, wanted, hits);
  }
  if (hits.size() < wanted && Catches(object, point)) hits.emplace_back(object);
}

std::vector<Handle<SceneObject>> ScreenHits(Vec2 point, size_t wanted) {
  // Pending layout is worked off first, or the test would use rectangles from before the change.
  layout::Settle();
  std::vector<Handle<SceneObject>> hits;
  const auto canvases = Canvas::Live();
  // Once there are enough hits, Gather adds nothing more, so the remaining canvases leave the list
  // as it is.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Gather((*canvas)->Object(), point, wanted, hits);
  }
  return hits;
}

}  // namespace

Handle<SceneObject> HitAt(Vec2 point) {
  const auto onScreen = ScreenHitAt(point);
  return onScreen ? onScreen : WorldHitAt(point);
}

Handle<SceneObject> ScreenHitAt(Vec2 point) {
  const auto hits = ScreenHits(point, 1);
  return hits.empty() ? nullptr : hits.front();
}

Handle<SceneObject> WorldHitAt(Vec2 point) {
  const auto camera = Camera::Main();
  const auto raycaster = camera ? Enabled<PointerRaycaster>(camera->Object()) : nullptr;
  return raycaster ? raycaster->ObjectAt(point) : nullptr;
}

std::vector<Handle<SceneObject>> AllHitsAt(Vec2 point) { return ScreenHits(point, std::numeric_limits<size_t>::max()); }

}  // namespace engine::pointers
