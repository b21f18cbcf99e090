#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

// The rectangle of an object on a screen, y up. Its anchors are fractions of the parent's rectangle; its pivot, a
// fraction of its own, is the object's position. Moving the object and setting the anchored position are two views of
// the same thing.
//
//   Rect: {anchor: top-left, at: [24, -24], size: [300, 96]}
//   Rect: {anchor: top-fill, size: [0, 120], margin: [32, 0]}
//   Rect: {anchor: fill, margin: [left, top, right, bottom]}
//
// `anchor` is any of left, right, top, bottom and center joined by "-", where "fill" stretches the axes not named; or
// a point [x, y]; or [minX, minY, maxX, maxY]. The pivot follows the anchor unless `pivot` is given. On a stretched
// axis `size` is added to the parent's, and `margin` (one, two or four numbers) moves the edges inwards.
class RectTransform final : public Component {
 public:
  void ReadFrom(const DataNode& node);
  void CopyFrom(const RectTransform& original);
  void OnFieldsChanged() override { Refit(); }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  // Both keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 newPivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint; }
  void SetAnchoredPosition(Vec2 position);

  // The size beyond the span between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 wanted) { SetSizeDelta(wanted - ParentRect().Size() * (anchorMax - anchorMin)); }

  // From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
  // Bottom-left, top-left, top-right, bottom-right. On a screen canvas these are pixels.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const { return Object().ToWorld(Vec3(LocalRect().Center(), 0)); }
  bool ContainsWorldPoint(Vec3 point) const;

 private:
  friend class SceneObject;

  Rect ParentRect() const;
  // Follows a change of the parent's rectangle or of the settings, and passes it on.
  void Refit();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100};
  Vec2 size;
  Vec2 anchorPoint;  // In the parent's space.
  Rect fitted;       // What the children were last fitted to.
};

}  // namespace engine
