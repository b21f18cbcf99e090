/*
 * Gathers the volumes of fixed colliders when enabled, works out the area they cover and builds a
 * NavMesh from both. The component owns that mesh until it is disabled; NavWorld gets a handle to
 * it.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

ENGINE_COMPONENT(NavSurface);

// Defined here, where NavMesh is a complete type, as the unique_ptr to it needs.
NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Describe(Fields& fields) {
  fields("sources", sources);
  fields("except", except);
  fields("layers", layers);
  fields("center", center);
  fields("size", size);
  fields("agentRadius", settings.radius);
  fields("agentHeight", settings.height);
  fields("agentClimb", settings.climb);
}

void NavSurface::OnEnable() {
  std::vector<Volume> solids;
  for (const Handle<SceneObject>& source : sources.empty() ? std::vector{Handle(Object())} : sources) {
    for (const Handle<Collider>& collider : source->GetComponentsInChildren<Collider>()) {
      if (IsScenery(*collider)) solids.push_back(collider->WorldVolume());
    }
  }
  // Has to come before front(), which needs at least one solid.
  if (solids.empty()) throw Error(Object().Path() + " has no colliders to build a navigation mesh from");

  Bounds area = solids.front().GetBounds();
  for (const Volume& solid : solids) area = area.Including(solid.GetBounds());
  area = {area.min - axis::up, area.max + axis::up};  // Ground needs some depth below it and air above.
  // The box can only trim the area: colliders from x = 0 to 50 with a box from -10 to 30 leave 0
  // to 30.
  if (size) area = {glm::max(area.min, center - *size / 2.0f), glm::min(area.max, center + *size / 2.0f)};

  mesh = std::make_unique<NavMesh>(solids, area, settings);
  NavWorld::Get().SetMesh(*mesh);
}

void NavSurface::OnDisable() { mesh.reset(); }

bool NavSurface::IsScenery(const Collider& collider) const {
  const SceneObject& object = collider.Object();
  // An empty handle in `except` excludes nothing.
  return collider.IsEnabled() && !collider.IsTrigger() && layers.Contains(object.GetLayer()) &&
         !object.GetComponentInParent<RigidBody>() && !object.GetComponentInParent<NavObstacle>() &&
         std::ranges::none_of(except, [&](const auto& excepted) { return excepted && object.IsWithin(*excepted); });
}

}  // namespace engine
