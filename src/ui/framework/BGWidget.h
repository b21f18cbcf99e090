#pragma once

#include "engine/scene/Component.h"

// Beside a canvas that is to follow the screen's height: on a very wide screen it lets the width count by half.
class BGWidget : public engine::Component {
 private:
  void OnCreate() override;
};
