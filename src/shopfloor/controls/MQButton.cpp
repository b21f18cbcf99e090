/*
 * Turns raw pointer calls into taps, long presses and cancelled presses, and shows the matching
 * look. OnPointerDown starts a press, OnUpdate times it and watches whether the finger is still on
 * the button, and the other pointer calls end it. Two flags carry the state: isPressed lasts while
 * the outcome is open, isPressing while a finger is taken to be down. While disabled or dragged,
 * the button ignores down, up, exit and click, so OnUpdate and OnEndDrag have to finish such
 * presses.
 */
#include "shopfloor/controls/MQButton.h"

#include "engine/core/Time.h"
#include "engine/motion/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/HitTest.h"

using namespace engine;

ENGINE_COMPONENT(MQButton);

namespace {

template <class Part>
void ShowOn(const SceneObject& button, auto show) {
  // A button without the needed component still works. It only logs a warning and shows no press.
  if (const Handle<Part> part = button.GetComponent<Part>()) return show(*part);
  log::Warning(fmt::format("{} has no {} to show a press with", button.Path(), TypeName<Part>()));
}

}  // namespace

void MQButton::Describe(Fields& fields) {
  fields("LongPressTime", LongPressTime);
  fields("IsDisabled", IsDisabled);
  fields("animationType", animationType);
  fields("DownScale", down.scale);
  fields("IdleScale", up.scale);
  fields("DisableScale", disabled.scale);
  fields("DownColor", down.color);
  fields("UpColor", up.color);
  fields("DisableColor", disabled.color);
  fields("DownOpacity", down.opacity);
  fields("UpOpacity", up.opacity);
  fields("DisableOpacity", disabled.opacity);
  fields("DownAnimation", down.animation);
  fields("UpAnimation", up.animation);
  fields("DisableAnimation", disabled.animation);
}

void MQButton::OnEnable() {
  // A button hidden during a press may miss the finger's lifting, so the flags are cleared here
  // and the pressed look is taken off.
  const bool wasHiddenUnderFinger = isPressing;
  isPressed = isPressing = isLongPressed = isDrag = false;
  if (wasHiddenUnderFinger) RefreshLook();
}

void MQButton::OnPointerDown(const PointerData& pointer) {
  if (IgnoresPointer()) return;
  isPressing = true;
  // A second finger on a button already pressed does not restart the timer or raise OnDown again.
  if (std::exchange(isPressed, true)) return;
  isLongPressed = false;
  startPress = time::Now();
  finger = pointer.position;
  OnDown();
  RefreshLook();
}

void MQButton::OnPointerUp(const PointerData& /*pointer*/) {
  if (IgnoresPointer()) return;
  isPressing = false;
  // False once a long press has fired or the press was cancelled, so OnUp follows only a press
  // that was still open.
  if (!CancelLongPress()) return;
  OnUp();
  RefreshLook();
}

void MQButton::OnPointerExit(const PointerData& /*pointer*/) {
  if (IgnoresPointer()) return;
  CancelLongPress();
  isPressing = false;
  OnCancel();
  RefreshLook();
}

void MQButton::OnPointerClick(const PointerData& /*pointer*/) {
  // isLongPressed stays set until the next press begins, which keeps the click that follows a long
  // press from counting as a tap.
  if (!IgnoresPointer() && !isLongPressed) OnClick();
}

// The finger's lifting was ignored during the drag, so the press ends here.
void MQButton::OnEndDrag(const PointerData& /*pointer*/) {
  isDrag = isPressing = false;
  CancelLongPress();
  RefreshLook();
}

void MQButton::OnUpdate() {
  // Disabled under the finger, it would never hear that finger lift.
  if (IsDisabled) isPressed = isPressing = false;
  // OnPointerExit is ignored during a drag, so sliding off has to be noticed here, from the
  // position that OnDrag keeps up to date.
  if (isPressed && !IsUnderFinger()) {
    CancelLongPress();
    return RefreshLook();
  }
  if (isPressed) AdvanceLongPress();
  if (isPressing) OnPressing();
}

bool MQButton::IsUnderFinger() const { return std::ranges::count(pointers::AllHitsAt(finger), Handle(Object())) > 0; }

void MQButton::AdvanceLongPress() {
  const auto held = static_cast<float>(time::Now() - startPress);
  // With a LongPressTime of 0.6, a hold of 0.3 seconds reports 0.5. The first frame beyond the
  // limit reports exactly 1, and clearing isPressed then keeps OnLongPress from firing twice.
  if (held <= LongPressTime) return OnLongPressProgress(held / LongPressTime);
  OnLongPressProgress(1);
  isPressed = false;
  isLongPressed = true;
  OnLongPress();
}

bool MQButton::CancelLongPress() {
  // Clearing the flag while reading it means that OnCancelLongPress is raised once, however many
  // handlers end the same press.
  if (!std::exchange(isPressed, false)) return false;
  OnCancelLongPress();
  return true;
}

void MQButton::RefreshLook() {
  const Look& look = IsDisabled ? disabled : isPressed ? down : up;
  switch (animationType) {
    case ButtonAnimationType::None: return;
    case ButtonAnimationType::Scale:
      return ShowOn<RectTransform>(Object(), [&](auto& rect) { rect.Object().SetLocalScale(Vec3(look.scale)); });
    case ButtonAnimationType::Color: return ShowOn<Image>(Object(), [&](Image& image) { image.SetColor(look.color); });
    case ButtonAnimationType::Opacity:
      return ShowOn<CanvasGroup>(Object(), [&](CanvasGroup& group) { group.alpha = look.opacity; });
    case ButtonAnimationType::Animation:
      return ShowOn<Animation>(Object(), [&](Animation& animation) { animation.Play(look.animation); });
  }
}
