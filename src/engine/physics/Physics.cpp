/*
 * Turns layer masks into filters for PhysicsWorld's queries and narrows down what comes back: ray
 * hits are cut to a number, and volumes are tested shape against shape. Step lets the trigger
 * listeners know once the world has stepped.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletTypes.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerListener.h"

namespace engine::physics {

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(ray, length, layers, 1);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// The world gathers and sorts every hit before the cut, so a small mostHits saves no casting.
std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers, size_t mostHits) {
  std::vector<RayHit> hits = PhysicsWorld::Get().Cast(
      ray, length, [layers](const Collider& collider) { return layers.Contains(collider.Object().GetLayer()); });
  if (hits.size() > mostHits) hits.resize(mostHits);
  return hits;
}

bool Overlap(const Volume& one, const Volume& other) {
  constexpr float touch = 0.001f;
  const auto a = MakeShape(one);
  const auto b = MakeShape(other);
  // The distance is between the shapes' cores, which lie a margin inside their surfaces.
  btGjkEpaSolver2::sResults cores;
  // Distance returns false when the cores intersect, which counts as an overlap. Otherwise, with
  // two margins of 0.04 for instance, the surfaces meet at a core distance of 0.08, and the shapes
  // overlap below 0.079.
  return !btGjkEpaSolver2::Distance(a.get(), ToBullet(one.center, one.rotation), b.get(),
                                    ToBullet(other.center, other.rotation), ToBullet(one.center - other.center),
                                    cores) ||
         cores.distance < a->getMargin() + b->getMargin() - touch;
}

std::vector<Handle<Collider>> OverlapAll(const Volume& volume, LayerMask layers) {
  std::vector<Handle<Collider>> found;
  const auto near = PhysicsWorld::Get().Near(
      volume.GetBounds(), [layers](const Collider& collider) { return layers.Contains(collider.Object().GetLayer()); });
  // Bounds can meet where the shapes do not, as at the corners of a ball's box, so each find is
  // tested again.
  for (const auto& [collider, proxy] : near) {
    if (Overlap(volume, proxy->GetVolume())) found.emplace_back(*collider);
  }
  std::ranges::sort(found, {}, [](const Handle<Collider>& collider) { return collider->Object().InstanceId(); });
  return found;
}

void Step() {
  PhysicsWorld::Get().Step();
  TriggerListener::NotifyAll();
}

void MoveObjects() { PhysicsWorld::Get().MoveObjects(); }

}  // namespace engine::physics
