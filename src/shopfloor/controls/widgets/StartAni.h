#pragma once

#include "engine/scene/Component.h"

// Makes a part of a screen swell and shrink for ever.
class StartAni final : public engine::Component {
 private:
  void OnStart() override;
};
