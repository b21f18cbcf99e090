#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Beside the main camera: lets the touches that no screen catches reach colliders in the world, and through them the
// handlers of PointerHandlers.h.
//
//   PointerRaycaster: {eventMask: [Posters]}
class PointerRaycaster final : public Component {
 public:
  void Describe(Fields& fields) override { fields("eventMask", eventMask); }

  // The object of the nearest collider under a pixel, if any.
  Handle<SceneObject> ObjectAt(Vec2 point) const;

  LayerMask eventMask;
};

}  // namespace engine
