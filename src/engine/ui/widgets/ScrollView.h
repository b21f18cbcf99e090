#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

// Moves `content` behind the window of its parent, which clips it. It coasts after a flick, stretches and springs back
// at the ends, and follows the wheel. Content that is smaller than the window rests at the top left.
//
//   ScrollView: {content: Content, indicator: Thumb}
//   ScrollView: {content: Content, horizontal: true, vertical: false}
//
// The indicator covers as much of its own parent as the window shows of the content, and hides when that is all.
class ScrollView final : public Component, public DragHandler, public ScrollHandler {
 public:
  void Describe(Fields& fields) override;

  RectTransform& Content() const { return *content; }
  RectTransform& Viewport() const { return *content->Object().Parent()->GetRect(); }

  // Vertically 1 is the top; horizontally 0 is the left end. Setting one ends any coasting.
  float VerticalNormalizedPosition() const { return 1 - Progress().y; }
  float HorizontalNormalizedPosition() const { return Progress().x; }
  void SetVerticalNormalizedPosition(float position) { JumpTo(1, 1 - position); }
  void SetHorizontalNormalizedPosition(float position) { JumpTo(0, position); }

  // Which ways the player can move it.
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float scrollSensitivity = 140;  // Units for a notch of the wheel.

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnPrepareDrag(const PointerData& /*pointer*/) override { Halt(); }
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnScroll(float notches) override;

  // How far the window has gone into the content, rightwards and downwards, and how far it can go.
  Vec2 Offset() const;
  Vec2 Range() const { return glm::max(content->Size() - Viewport().Size(), 0.0f); }
  Vec2 Progress() const;
  void SetOffset(Vec2 offset);

  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 FingerOffset(const PointerData& pointer) const;
  void JumpTo(int axis, float progress);
  void Halt();
  float Coast(int axis, float offset, float seconds);
  void ShowIndicator();

  Handle<RectTransform> content;
  Handle<RectTransform> indicator;

  std::optional<int> finger;
  Vec2 grip;        // The offset less the finger's, when the drag began.
  Vec2 lastOffset;  // At the end of the last frame.
  Vec2 velocity;
  Vec2 wheelTravel;  // What the wheel asked for and is still to be gone.
};

}  // namespace engine
