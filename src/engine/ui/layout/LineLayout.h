#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children side by side in one line. They keep their own sizes, unless the line stretches them or they are flexible
// (see LayoutItem).
//
//   VerticalLayout: {padding: 24, spacing: 16, align: top, stretch: true}    each child as wide as the column
//   HorizontalLayout: {spacing: 16, share: true}                             each child an equal part of the row
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void Arrange(LayoutAxis axis) override;

 protected:
  explicit LineLayout(LayoutAxis along) : along(along) {}

 private:
  float ContentLength(LayoutAxis axis) const override;
  float FlexOf(const Member& member) const { return share && member.flex == 0 ? 1 : member.flex; }
  void ArrangeAlong();
  void ArrangeAcross(LayoutAxis axis);

  LayoutAxis along;
  bool stretch = false;
  bool share = false;
};

class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(widthAxis) {}
};

class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(heightAxis) {}
};

}  // namespace engine
