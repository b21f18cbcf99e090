#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

// A button that can also be held. What it raises, in order:
//
//   a tap         OnDown, in each frame OnLongPressProgress and OnPressing, OnCancelLongPress, OnUp, OnClick
//   a long press  OnDown, the same in each frame, OnLongPress, and OnPressing alone until the finger lifts
//   sliding off   OnCancelLongPress, and neither OnUp nor OnClick
//
//   MQButton: {LongPressTime: 0.6, animationType: Scale, DownScale: 0.9}
class MQButton final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  // What shows the press: the object's scale, its Image, its CanvasGroup or its Animation.
  enum class ButtonAnimationType { None, Scale, Color, Opacity, Animation };

  void Describe(engine::Fields& fields) override;

  // A finger is down on it.
  bool IsPressing() const { return isPressing; }

  engine::Event<> OnClick;
  engine::Event<> OnDown;
  engine::Event<> OnUp;
  engine::Event<> OnCancel;
  engine::Event<> OnLongPress;
  engine::Event<float> OnLongPressProgress;  // 0 to 1.
  engine::Event<> OnCancelLongPress;
  engine::Event<> OnPressing;

  float LongPressTime = 1;
  bool IsDisabled = false;

 private:
  struct Look {
    float scale;
    engine::Color color;
    float opacity;
    std::string animation;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnPointerDown(const engine::PointerData& pointer) override;
  void OnPointerUp(const engine::PointerData& pointer) override;
  void OnPointerExit(const engine::PointerData& pointer) override;
  void OnPointerClick(const engine::PointerData& pointer) override;
  void OnBeginDrag(const engine::PointerData& /*pointer*/) override { isDrag = true; }
  void OnDrag(const engine::PointerData& pointer) override { finger = pointer.position; }
  void OnEndDrag(const engine::PointerData& pointer) override;

  bool IgnoresPointer() const { return IsDisabled || isDrag; }
  bool IsUnderFinger() const;
  void AdvanceLongPress();
  // Ends the wait for a long press. False when there was none.
  bool CancelLongPress();
  void RefreshLook();

  ButtonAnimationType animationType = ButtonAnimationType::None;
  Look down{0.95f, {0.5f, 0.5f, 0.5f}, 0.5f, "DownAnimation"};
  Look up{1, {}, 1, "UpAnimation"};
  Look disabled{1, {0.5f, 0.5f, 0.5f}, 0.5f, "DisableAnimation"};

  bool isPressed = false;  // The press can still become a tap or a long press.
  bool isPressing = false;
  bool isLongPressed = false;
  bool isDrag = false;
  double startPress = 0;
  engine::Vec2 finger;  // Its own, while another may be on the joystick.
};
