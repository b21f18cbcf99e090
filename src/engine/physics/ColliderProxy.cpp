/*
 * Puts one collider into the spatial tree as a Bullet object, moves it and takes it out, and wakes
 * the bodies around an obstacle at each change. Size and role are fixed for a proxy's life, so
 * Collider::Refresh makes a new one when Suits says no.
 */
#include "engine/physics/ColliderProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& collider, const Volume& volume, bool isObstacle)
    : volume(volume), isObstacle(isObstacle), shape(MakeShape(volume)) {
  object.setCollisionShape(shape.get());
  object.setWorldTransform(ToBullet(volume.center, volume.rotation));
  object.setActivationState(ISLAND_SLEEPING);  // Or the bodies asleep on it would be tested against it for ever.
  object.setUserPointer(&collider);
  PhysicsWorld::SetLayers(object, {collider.Object().GetLayer().Bit()}, collider.touches);
  PhysicsWorld::Get().Insert(object, volume.GetBounds(), isObstacle);
  // Only after the insertion, as WakeAround reads the bounds from the broadphase handle.
  WakeNeighbours();
}

ColliderProxy::~ColliderProxy() {
  // Before the removal, while the handle still has the bounds to wake around.
  WakeNeighbours();
  PhysicsWorld::Get().Remove(object);
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
  // The distance is between the shapes' cores, and there is none when those intersect.
  btGjkEpaSolver2::sResults cores;
  return !btGjkEpaSolver2::Distance(shape.get(), object.getWorldTransform(), other.shape.get(),
                                    other.object.getWorldTransform(), ToBullet(volume.center - other.volume.center),
                                    cores) ||
         cores.distance < shape->getMargin() + other.shape->getMargin();
}

bool ColliderProxy::Suits(const Volume& wanted, bool asObstacle) const {
  return wanted.halfSize == volume.halfSize && asObstacle == isObstacle;
}

void ColliderProxy::MoveTo(const Volume& moved) {
  if (moved.center == volume.center && moved.rotation == volume.rotation) return;
  // Bodies at the old place may lose their support and those at the new one may be run into, hence
  // one call on each side of the move.
  WakeNeighbours();
  volume = moved;
  object.setWorldTransform(ToBullet(volume.center, volume.rotation));
  PhysicsWorld::Get().Move(object, volume.GetBounds());
  WakeNeighbours();
}

void ColliderProxy::WakeNeighbours() const {
  if (isObstacle) PhysicsWorld::Get().WakeAround(object);
}

}  // namespace engine
