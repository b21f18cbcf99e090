/*
 * Casts a ray through the pixel from the camera on its own object, which must be there, as far as
 * the far plane and against the layers of eventMask.
 */
#include "engine/ui/input/PointerRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_COMPONENT(PointerRaycaster);

Handle<SceneObject> PointerRaycaster::ObjectAt(Vec2 point) const {
  const Camera& camera = *GetComponent<Camera>();
  const auto hit = physics::Raycast(camera.ScreenPointToRay(point), camera.farPlane, eventMask);
  return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace engine
