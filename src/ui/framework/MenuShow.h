#pragma once

#include "engine/scene/Component.h"

// A panel's entrance: each time that it is shown it fades in and drops into place.
class MenuShow : public engine::Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Vec2 restingPlace;
};
