#pragma once

#include "engine/scene/BoundCalls.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

class Graphic;
class RectTransform;
class ToggleGroup;

// A widget that is on or off: a tab, a tick box or a switch. It belongs to the nearest ToggleGroup above it.
//
//   Toggle:
//     isOn: true
//     onValueChanged: OnFilterTog                        takes a bool, or the Toggle&
//     tints: [{graphic: Label, off: $ink, on: white}]    colours that follow the state
//     knob: Knob                                         slides from its parent's left edge to the right one
//     shows: [GoodsPage]                                 activated and deactivated at each change
//     hides: [Placeholder]                               the other way round
class Toggle final : public Widget {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  // Only a real change is announced, and after that of the group's toggle that went off for it.
  void SetOn(bool on) { Change(on, true); }
  void SetOnSilently(bool on) { Change(on, false); }

  Handle<ToggleGroup> Group() const;

  Event<bool> onValueChanged;

 private:
  struct Tint {
    void Describe(Fields& fields);

    Handle<Graphic> graphic;
    Color off, on;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerData& pointer) override;

  void Change(bool on, bool announce);
  void ShowBlend(float amount);

  bool isOn = false;
  BoundCalls bound;
  std::vector<Tint> tints;
  Handle<RectTransform> knob;
  std::vector<Handle<SceneObject>> shows;
  std::vector<Handle<SceneObject>> hides;

  float blend = 0;  // The look, on its way between off (0) and on (1).
};

}  // namespace engine
