/*
 * Scrolls content within a viewport by finger, by wheel and by its own momentum. Input handlers
 * set the offset, the velocity or the wheel's travel, and OnLateUpdate carries the motion on once
 * per frame. The offset is not stored but read back from the content's position, so layout has to
 * be settled before it is measured. At the start of the content it is 0 and at the end Range();
 * values beyond these are an overscroll that springs back.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

// Rates of exponential approach, per second.
constexpr float friction = 2.4f;
constexpr float brakingPastEnd = 28;
constexpr float springRate = 14;
constexpr float wheelRate = 18;
constexpr float speedTracking = 25;

constexpr float slowestSpeed = 12;
constexpr float closeEnough = 0.25f;
constexpr float stretchiness = 0.55f;
constexpr float shortestIndicator = 0.1f;

// Offsets grow to the right and downwards, while the content goes left and up.
constexpr Vec2 contentPerOffset{-1, 1};

// The part that is left after this time. Two short frames multiply to the same as one long one, so
// motion does not depend on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far a pull beyond the end moves the content: less and less, and never a whole window.
float Stretch(float pull, float window) {
  // A pull of 100 in a window of 100 gives 5500 / 155, about 35. The test for 0 also avoids 0 / 0
  // in a window without size.
  return pull == 0 ? 0 : pull * stretchiness * window / (std::abs(pull) * stretchiness + window);
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("indicator", indicator);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("inertia", inertia);
  fields("scrollSensitivity", scrollSensitivity);
}

Vec2 ScrollView::Offset() const {
  const Rect window = Viewport().LocalRect();
  const Rect own = content->LocalRect();
  const Vec3 position = content->Object().LocalPosition();
  return {window.min.x - (position.x + own.min.x), position.y + own.max.y - window.max.y};
}

Vec2 ScrollView::Progress() const {
  const Vec2 range = Range();
  // An axis with nothing to scroll reports 0. The divisor is kept above 0 because both axes are
  // divided before one is chosen.
  return glm::mix(Vec2(), Offset() / glm::max(range, closeEnough), glm::greaterThan(range, Vec2()));
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 change = offset - Offset();
  if (change != Vec2()) content->SetAnchoredPosition(content->AnchoredPosition() + change * contentPerOffset);
}

void ScrollView::JumpTo(int axis, float progress) {
  // Range and offset are measured below, so pending layout has to be done first. An inactive view
  // has its content rebuilt directly.
  layout::Settle();
  if (!Object().IsActiveInHierarchy()) layout::RebuildNow(content->Object());
  Halt();
  Vec2 offset = Offset();
  offset[axis] = Clamp01(progress) * Range()[axis];
  SetOffset(offset);
}

void ScrollView::Halt() { velocity = wheelTravel = {}; }

void ScrollView::OnDisable() {
  finger.reset();
  Halt();
}

Vec2 ScrollView::FingerOffset(const PointerData& pointer) const {
  return Vec2(Viewport().Object().ToLocal(Vec3(pointer.position, 0))) * contentPerOffset;
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  if (finger) return;
  finger = pointer.id;
  lastOffset = Offset();
  // The difference between content and finger is kept for the whole drag, so the content does not
  // jump when it is gripped.
  grip = lastOffset - FingerOffset(pointer);
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (finger != pointer.id) return;
  const Vec2 wanted = grip + FingerOffset(pointer);
  const Vec2 held = glm::clamp(wanted, Vec2(), Range());
  Vec2 offset = Offset();
  for (const int axis : {0, 1}) {
    // Only the part of the pull beyond the range is stretched; within it the content follows the
    // finger exactly.
    if (Moves(axis)) offset[axis] = held[axis] + Stretch(wanted[axis] - held[axis], Viewport().Size()[axis]);
  }
  SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
  // The velocity stays, and Coast carries it on.
  if (finger == pointer.id) finger.reset();
}

void ScrollView::OnScroll(float notches) {
  const int axis = vertical ? 1 : 0;
  if (finger || !Moves(axis)) return;
  const float offset = Offset()[axis];
  velocity = {};
  // Travel still to come counts towards the new goal, so quick notches add up: at 100 with 50 to
  // go, another 40 makes the travel 90. The goal is kept within the range.
  wheelTravel[axis] =
      std::clamp(offset + wheelTravel[axis] - notches * scrollSensitivity, 0.0f, Range()[axis]) - offset;
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(time::RealDelta(), time::longestFrame);
  if (!content || seconds <= 0) return;
  layout::Settle();
  Vec2 offset = Offset();
  if (finger) {
    // Smooths the finger's speed over several frames. While the finger rests it fades, so letting
    // go after a pause does not fling the content.
    velocity = Lerp((offset - lastOffset) / seconds, velocity, Remaining(speedTracking, seconds));
  } else {
    for (const int axis : {0, 1}) {
      if (Moves(axis)) offset[axis] = Coast(axis, offset[axis], seconds);
    }
    SetOffset(offset);
  }
  lastOffset = offset;
  ShowIndicator();
}

float ScrollView::Coast(int axis, float offset, float seconds) {
  const float range = Range()[axis];
  float& speed = velocity[axis];
  if (!inertia || std::abs(speed) < slowestSpeed) speed = 0;
  const float braking = offset < 0 || offset > range ? brakingPastEnd : friction;
  // The exact distance under exponential braking, not speed * seconds. With friction 2.4, a speed
  // of 240 could cover at most 100 units.
  offset += speed * (1 - Remaining(braking, seconds)) / braking;
  speed *= Remaining(braking, seconds);

  float& travel = wheelTravel[axis];
  const float travelLeft = std::abs(travel) < closeEnough ? 0 : travel * Remaining(wheelRate, seconds);
  offset += travel - travelLeft;
  travel = travelLeft;

  const float held = std::clamp(offset, 0.0f, range);
  // What lies beyond the ends shrinks each frame and snaps to the end once it is less than
  // closeEnough.
  const float beyond = (offset - held) * Remaining(springRate, seconds);
  return std::abs(beyond) < closeEnough ? held : held + beyond;
}

void ScrollView::ShowIndicator() {
  if (!indicator) return;
  const int axis = horizontal ? 0 : 1;
  const bool needed = Range()[axis] > closeEnough;
  indicator->Object().SetActive(needed);
  if (!needed) return;

  // A window of 200 over content of 800 gives a length of 0.25, and halfway through it starts at
  // 0.375.
  const float length = std::max(shortestIndicator, Viewport().Size()[axis] / content->Size()[axis]);
  const float start = (1 - length) * (horizontal ? HorizontalNormalizedPosition() : VerticalNormalizedPosition());
  Vec2 low(0), high(1);
  // Clamping both ends makes the bar shorter on overscroll: a start of -0.1 with length 0.25 shows
  // 0 to 0.15.
  low[axis] = Clamp01(start);
  high[axis] = Clamp01(start + length);
  if (low != indicator->AnchorMin() || high != indicator->AnchorMax()) indicator->SetAnchors(low, high);
}

}  // namespace engine
