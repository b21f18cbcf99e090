#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/LayoutRule.h"

namespace engine {

// The base of the rows, columns and grids that place an object's active children, from the left and from the top.
//
//   padding: 24       or [sides, ends], or [left, top, right, bottom]
//   spacing: 16       between neighbours; a grid also takes [across, down]
//   align: top-left   where the children stand when there is room to spare; center unless given
class LayoutGroup : public LayoutRule {
 public:
  void Describe(Fields& fields) override;

  // The length that holds the children and the padding exactly.
  float PreferredLength(LayoutAxis axis) const;

 protected:
  struct Member {
    RectTransform* rect;
    float flex;
  };

  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildResized() override { MarkDirty(); }

  virtual float ContentLength(LayoutAxis axis) const = 0;

  std::vector<Member> Members() const;
  float Spacing(LayoutAxis axis) const { return spacing[axis]; }
  // The length inside the padding.
  float Room(LayoutAxis axis) const;
  // Where something of this length starts within the room.
  float AlignedStart(LayoutAxis axis, float length) const;
  // `start` counts from the room's left or top edge.
  void Place(RectTransform& child, LayoutAxis axis, float start, float length) const;

 private:
  struct Padding {
    static Padding FromData(const DataNode& node);
    Vec2 before, after;
  };

  Padding padding;
  Vec2 spacing;
  Alignment align;
};

}  // namespace engine
