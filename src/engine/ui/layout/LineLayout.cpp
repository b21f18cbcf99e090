/*
 * Places members one after another along the line, and each by itself across it. Along the line,
 * fixed members keep their size and flexible ones divide what remains; across it, members keep
 * their size or stretch to the room.
 */
#include "engine/ui/layout/LineLayout.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayout);
ENGINE_COMPONENT(VerticalLayout);

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("stretch", stretch);
  fields("share", share);
}

// Along the line, a flexible child asks for nothing: it gets what is left.
float LineLayout::ContentLength(LayoutAxis axis) const {
  const auto members = Members();
  float length = 0;
  for (const Member& member : members) {
    const float own = member.rect->Size()[axis];
    if (axis != along) {
      // Across the line the longest member decides.
      length = std::max(length, own);
    } else if (FlexOf(member) == 0) {
      length += own;
    }
  }
  // Flexible members add no length here, but the gaps beside them count.
  return axis == along && !members.empty() ? length + Spacing(axis) * static_cast<float>(members.size() - 1) : length;
}

void LineLayout::Arrange(LayoutAxis axis) {
  if (axis == along) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void LineLayout::ArrangeAlong() {
  const auto members = Members();
  float allFlex = 0;
  for (const Member& member : members) allFlex += FlexOf(member);
  const float taken = ContentLength(along);
  // With room 500, fixed members of 100 and two gaps of 10, taken is 120 and spare 380; flex 1 and
  // 3 then get 95 and 285. When nothing is left, spare stays 0 and flexible members shrink to 0.
  const float spare = allFlex > 0 ? std::max(0.0f, Room(along) - taken) : 0;

  // Once flexible members fill the room, the start is 0 and the alignment has no effect along the
  // line.
  float start = AlignedStart(along, taken + spare);
  for (const Member& member : members) {
    const float length = FlexOf(member) > 0 ? spare * FlexOf(member) / allFlex : member.rect->Size()[along];
    Place(*member.rect, along, start, length);
    start += length + Spacing(along);
  }
}

void LineLayout::ArrangeAcross(LayoutAxis axis) {
  for (const Member& member : Members()) {
    // A stretched member is as long as the room, so it starts at 0 whatever the alignment.
    const float length = stretch ? Room(axis) : member.rect->Size()[axis];
    Place(*member.rect, axis, AlignedStart(axis, length), length);
  }
}

}  // namespace engine
