#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// The start button of a title screen. The game starts by itself, so the button leads nowhere.
class FirstEye final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void JoinTheGame() {}

 private:
  void OnStart() override;

  engine::Handle<engine::Button> btn_Start;
};
