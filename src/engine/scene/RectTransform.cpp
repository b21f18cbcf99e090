/*
 * Places rectangles inside their parent's rectangle from anchors, pivot and size delta. The
 * position is the object's own local position, and anchorPoint is the offset that turns it into an
 * anchored one. A change of the settings ends in Refit, which recomputes the size, moves the
 * object so that its anchored position holds, and passes a changed rectangle on to watchers and
 * child rectangles. The ripple down the tree stops at a rectangle that comes out the same.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/ResizeWatcher.h"
#include "engine/text/Parse.h"

namespace engine {
namespace {

Rect ReadAnchors(const DataNode& node) {
  if (node.IsList()) {
    if (node.children.size() == 2) return {Read<Vec2>(node), Read<Vec2>(node)};
    const auto both = Read<Vec4>(node);
    return {{both.x, both.y}, {both.z, both.w}};
  }
  // "fill" has to be looked for first, because it sets the start that the other words narrow.
  // "top-fill" starts as (0, 0) to (1, 1), and "top" then folds y to 1, giving (0, 1) to (1, 1).
  Rect anchors = node.Text().find("fill") != std::string::npos ? Rect{Vec2(0), Vec2(1)} : Rect{Vec2(0.5f), Vec2(0.5f)};
  for (const std::string& word : Split(node.text, '-')) {
    if (word == "left" || word == "right") {
      anchors.min.x = anchors.max.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      anchors.min.y = anchors.max.y = word == "top";
    } else if (word != "fill" && word != "center") {
      node.Fail("unknown anchor '" + node.text + "'");
    }
  }
  return anchors;
}

// Left, top, right, bottom.
Vec4 ReadMargin(const DataNode& node) {
  // Two numbers are repeated, so [32, 0] means 32 left and right, 0 top and bottom.
  return node.children.size() == 2 ? Vec4(Read<Vec2>(node), Read<Vec2>(node)) : Read<Vec4>(node);
}

void Tell(const SceneObject& object, void (ResizeWatcher::*notice)()) {
  for (const auto& component : object.ComponentView()) {
    if (auto* watcher = dynamic_cast<ResizeWatcher*>(component.get())) (watcher->*notice)();
  }
}

}  // namespace

void RectTransform::ReadFrom(const DataNode& node) {
  node.AllowOnly({"anchor", "pivot", "at", "size", "margin"});
  if (const DataNode* anchor = node.Find("anchor")) {
    const Rect anchors = ReadAnchors(*anchor);
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    if (anchor->IsText()) pivot = anchors.Center();
  }
  pivot = ReadOr(node, "pivot", pivot);
  // Holds 1 on an axis whose anchors coincide and 0 on a stretched one. Without `size`, a
  // stretched axis thus gets a delta of 0 and spans its anchors exactly.
  const Vec2 unstretched = glm::equal(anchorMin, anchorMax);
  SetSizeDelta(ReadOr(node, "size", sizeDelta * unstretched));
  Refit();
  if (const DataNode* at = node.Find("at")) SetAnchoredPosition(Read<Vec2>(*at));
  if (const DataNode* margin = node.Find("margin")) {
    const Vec4 inset = ReadMargin(*margin);
    const Vec2 stretched = 1.0f - unstretched;
    // The margin works on the offsets that `size` and `at` have already produced, so it comes
    // last. With offsets of 0 on a stretched x, a margin of 32 gives 32 and -32, a size delta of
    // -64. Axes that are not stretched ignore it.
    SetOffsets(OffsetMin() + Vec2(inset.x, inset.w) * stretched, OffsetMax() - Vec2(inset.z, inset.y) * stretched);
  }
}

void RectTransform::CopyFrom(const RectTransform& original) {
  anchorMin = original.anchorMin;
  anchorMax = original.anchorMax;
  pivot = original.pivot;
  sizeDelta = original.sizeDelta;
  // Copied before Refit, which derives the anchored position from the local position and this
  // point.
  anchorPoint = original.anchorPoint;
  Refit();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refit();
}

void RectTransform::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  Refit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition(Vec3(anchorPoint + position, Object().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  Refit();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Undoes OffsetMin, so it needs the new size delta: min 32, delta -64 and pivot 0.5 give
  // position 0.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const auto corner = [this](float x, float y) { return Object().ToWorld({x, y, 0}); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

bool RectTransform::ContainsWorldPoint(Vec3 point) const {
  const Vec3 scale = Object().WorldScale();
  // ToLocal reads 0 on an axis scaled to nothing, which could pass for a hit, so such rectangles
  // are ruled out first.
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(Object().ToLocal(point));
}

Rect RectTransform::ParentRect() const {
  const auto parent = Object().Parent();
  return parent && parent->GetRect() ? parent->GetRect()->LocalRect() : Rect();
}

void RectTransform::Refit() {
  const Rect parent = ParentRect();
  size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;

  const Vec2 point = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
  // The anchored position is read before the point changes, since it is measured from it. If the
  // point goes from 400 to 500, an object at 424 moves to 524 and stays 24 away.
  if (point != anchorPoint) {
    const Vec2 anchored = AnchoredPosition();
    anchorPoint = point;
    SetAnchoredPosition(anchored);
  }

  // The new rectangle is stored before anyone is told, so a nested Refit compares with it. A
  // change of pivot counts too, as it shifts the local rectangle.
  if (std::exchange(fitted, LocalRect()) == LocalRect()) return;
  Tell(Object(), &ResizeWatcher::OnResized);
  if (const auto above = Object().Parent()) Tell(*above, &ResizeWatcher::OnChildResized);
  for (const SceneObject* child : Object().ChildView()) {
    if (const auto childRect = child->GetRect()) childRect->Refit();
  }
}

}  // namespace engine
