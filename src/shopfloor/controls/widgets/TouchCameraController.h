#pragma once

#include "engine/scene/Component.h"

// Takes the steps of a drag and does nothing with them: it is UIViewInput that turns the view.
class TouchCameraController final : public engine::Component {
 public:
  void BeginDrag() {}
  void OnDrag() {}
  void EndDrag() {}
};
