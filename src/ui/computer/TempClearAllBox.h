#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// A shortcut to the service that clears away every empty box, at a fixed price.
class TempClearAllBox : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Clear();

 private:
  void OnCreate() override;

  engine::Handle<engine::Button> Buy;
};
