/*
 * Keeps a number within a range and shows it by the anchors of a fill and a handle. Presses and
 * drags end in SetValue, which lets SetValueSilently round, clamp and display, then announces a
 * real change. Changed fields and range ends pass through the same clamp.
 */
#include "engine/ui/widgets/Slider.h"

#include <fmt/format.h>

#include "engine/scene/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("min", min);
  fields("max", max);
  fields("value", value);
  fields("wholeNumbers", wholeNumbers);
  fields("fill", fill);
  fields("handle", handle);
  fields("onValueChanged", bound);
}

void Slider::OnFieldsChanged() {
  Widget::OnFieldsChanged();
  SetValueSilently(value);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  // Compared after rounding and clamping, so a drag within one whole step announces nothing.
  if (value == before) return;
  bound(Object(), fmt::format("{}", value));
  onValueChanged(value);
}

void Slider::SetValueSilently(float wanted) {
  if (wholeNumbers) wanted = std::round(wanted);
  value = std::max(min, std::min(wanted, max));  // In this order, what is not a number becomes the minimum.
  ShowValue();
}

// With max at 3, a new min of 5 holds the value at 5 until SetMaxValue raises the other end.
void Slider::SetMinValue(float least) {
  min = least;
  SetValue(value);
}

void Slider::SetMaxValue(float most) {
  max = most;
  SetValue(value);
}

RectTransform& Slider::Track() const { return *handle->Object().Parent()->GetRect(); }

Vec2 Slider::PointOf(float someValue) const {
  const Rect track = Track().LocalRect();
  const float x = Lerp(track.min.x, track.max.x, max > min ? (someValue - min) / (max - min) : 0);
  return Track().Object().ToWorld({x, track.Center().y, 0});
}

void Slider::OnPointerDown(const PointerData& pointer) {
  if (!handle || !IsUsable()) return;
  Widget::OnPointerDown(pointer);
  // Taking hold of the handle must not nudge the value.
  const bool onHandle = handle->ContainsWorldPoint(Vec3(pointer.position, 0));
  // With the handle's middle at 300 and the finger at 308 the grip is 8, so OnDrag takes 318 as
  // 310.
  grip = onHandle ? pointer.position.x - PointOf(value).x : 0;
  if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
  if (!handle || !IsUsable()) return;
  const Rect track = Track().LocalRect();
  if (track.Size().x <= 0) return;
  const float x = Track().Object().ToLocal({pointer.position.x - grip, pointer.position.y, 0}).x;
  // On a track from -100 to 100 with a range of 0 to 10, x = 30 gives 0.65 and so 6.5, which
  // wholeNumbers rounds to 7.
  SetValue(std::lerp(min, max, Clamp01((x - track.min.x) / track.Size().x)));
}

void Slider::ShowValue() {
  const float fraction = NormalizedValue();
  if (fill) {
    fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    fill->Object().SetActive(fraction > 0);
  }
  if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace engine
