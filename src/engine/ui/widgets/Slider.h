#pragma once

#include "engine/scene/BoundCalls.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

class RectTransform;

// A value in a range, from left to right. The fill and the handle move across their own parents' rectangles. Without
// a handle it only shows its value, as a progress bar.
//
//   Slider: {min: 0, max: 10, value: 5, wholeNumbers: true, fill: Fill, handle: Handle, onValueChanged: SetVolume}
class Slider final : public Widget, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  float Value() const { return value; }
  // Held within the range. Only a real change is announced.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const { return max > min ? Clamp01((value - min) / (max - min)) : 0; }

  float MinValue() const { return min; }
  float MaxValue() const { return max; }
  // Each pulls the value into the new range. The minimum may stand above the maximum in passing.
  void SetMinValue(float least);
  void SetMaxValue(float most);

  // The pixel at which a touch sets this value.
  Vec2 PointOf(float someValue) const;

  Event<float> onValueChanged;

 private:
  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  bool UsesDragThreshold() const override { return false; }

  RectTransform& Track() const;
  void ShowValue();

  float min = 0;
  float max = 1;
  float value = 0;
  bool wholeNumbers = false;
  Handle<RectTransform> fill;
  Handle<RectTransform> handle;
  BoundCalls bound;

  float grip = 0;  // Pixels from the handle's middle to the finger that holds it.
};

}  // namespace engine
