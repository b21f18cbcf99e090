/*
 * Supplies what the concrete groups share: which children count as members, how much room the
 * padding leaves, and how a start and a length become a child's size and position. Subclasses
 * measure their content and call Place for each member, with starts counted from the left or the
 * top.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutItem.h"

namespace engine {

LayoutGroup::Padding LayoutGroup::Padding::FromData(const DataNode& node) {
  // Anything but four values is read as one pair that serves both ends of each axis.
  if (node.children.size() != 4) return {Read<Vec2>(node), Read<Vec2>(node)};
  const auto sides = Read<Vec4>(node);
  return {{sides.x, sides.y}, {sides.z, sides.w}};
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("spacing", spacing);
  fields("align", align);
}

float LayoutGroup::PreferredLength(LayoutAxis axis) const {
  return padding.before[axis] + ContentLength(axis) + padding.after[axis];
}

std::vector<LayoutGroup::Member> LayoutGroup::Members() const {
  std::vector<Member> members;
  for (const SceneObject* child : Object().ChildView()) {
    if (!child->IsActiveSelf() || !child->GetRect()) continue;
    const auto item = child->GetComponent<LayoutItem>();
    if (!item || !item->IsIgnored()) members.push_back({child->GetRect().Get(), item ? item->Flex() : 0});
  }
  return members;
}

float LayoutGroup::Room(LayoutAxis axis) const {
  return Object().GetRect()->Size()[axis] - padding.before[axis] - padding.after[axis];
}

float LayoutGroup::AlignedStart(LayoutAxis axis, float length) const {
  // The vertical share is flipped because starts count down from the top while the alignment's y
  // counts up. With room 500 and length 200, the center starts at 150; content longer than the
  // room can start below 0.
  return (Room(axis) - length) * (axis == widthAxis ? align.point.x : 1 - align.point.y);
}

void LayoutGroup::Place(RectTransform& child, LayoutAxis axis, float start, float length) const {
  SetLength(child, axis, length);
  const Rect own = Object().GetRect()->LocalRect();
  const float inset = padding.before[axis] + start;
  // Local y grows upwards, so a vertical start is taken from the top edge: top 300, inset 20 and
  // length 100 put the low edge at 180.
  const float lowEdge = axis == widthAxis ? own.min.x + inset : own.max.y - inset - length;
  Vec3 position = child.Object().LocalPosition();
  // The position is that of the pivot, so it lies that share of the length above the low edge.
  position[axis] = lowEdge + length * child.Pivot()[axis];
  if (position != child.Object().LocalPosition()) child.Object().SetLocalPosition(position);
}

}  // namespace engine
