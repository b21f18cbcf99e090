#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

// Of the toggles below this object at most one is on. A tap cannot switch that one off, unless `allowSwitchOff`;
// code can.
class ToggleGroup final : public Component {
 public:
  void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

  bool AllowsSwitchOff() const { return allowSwitchOff; }
  // In hierarchy order, hidden ones too, without those of a group further down.
  std::vector<Handle<Toggle>> Members() const;

 private:
  bool allowSwitchOff = false;
};

}  // namespace engine
