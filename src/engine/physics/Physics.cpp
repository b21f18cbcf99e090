#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerListener.h"

namespace engine::physics {

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(ray, length, layers, 1);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers, size_t mostHits) {
  std::vector<RayHit> hits = PhysicsWorld::Get().Cast(
      ray, length, [layers](const Collider& collider) { return layers.Contains(collider.Object().GetLayer()); });
  if (hits.size() > mostHits) hits.resize(mostHits);
  return hits;
}

void Step() {
  PhysicsWorld::Get().Step();
  TriggerListener::NotifyAll();
}

void MoveObjects() { PhysicsWorld::Get().MoveObjects(); }

}  // namespace engine::physics
