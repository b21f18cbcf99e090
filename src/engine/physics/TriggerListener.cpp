/*
 * Finds the colliders that overlap each listener's object anew on every call of NotifyAll, and
 * compares them with the set kept from the call before to choose between enter, stay and exit.
 * Listeners enter a shared list when constructed and leave it when destroyed.
 */
#include "engine/physics/TriggerListener.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using Colliders = std::vector<Handle<Collider>>;

// In order of creation.
constinit std::vector<TriggerListener*> listeners;

bool Contains(const Colliders& colliders, const Handle<Collider>& collider) {
  return std::ranges::find(colliders, collider) != colliders.end();
}

Colliders CollidersOf(const SceneObject& object) {
  const Handle<RigidBody> body = object.GetComponent<RigidBody>();
  if (!body) return object.GetComponents<Collider>();
  const auto colliders = body->Colliders();
  return {colliders.begin(), colliders.end()};
}

Colliders Touching(const SceneObject& object) {
  Colliders touching;
  for (const Handle<Collider>& own : CollidersOf(object)) {
    const auto counts = [&](const Collider& other) {
      // Two colliders without a body compare equal here, so static pairs drop out along with parts
      // of the same body.
      return (own->IsTrigger() || other.IsTrigger()) && own->Body() != other.Body() && own->Touches(other);
    };
    for (const auto& found : PhysicsWorld::Get().Overlapping(*own, counts)) {
      if (!Contains(touching, found.collider)) touching.emplace_back(found.collider);
    }
  }
  return touching;
}

}  // namespace

TriggerListener::TriggerListener() { listeners.push_back(this); }
TriggerListener::~TriggerListener() { std::erase(listeners, this); }

void TriggerListener::NotifyAll() {
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->Notify();  // A call may add to the list.
}

void TriggerListener::Notify() {
  // Looked up on first use, because the cast cannot reach the derived object while this base is
  // still being constructed.
  if (!component) component = &dynamic_cast<Component&>(*this);
  // Forgets without any exit call; once enabled again, whatever still overlaps is entered anew.
  if (!component->IsActiveAndEnabled()) return touching.clear();

  const Colliders before = std::exchange(touching, Touching(component->Object()));
  for (const Handle<Collider>& other : before) {
    if (other && !Contains(touching, other)) Guarded([&] { OnTriggerExit(*other); });
  }
  for (const Handle<Collider>& other : touching) {
    Guarded([&] { Contains(before, other) ? OnTriggerStay(*other) : OnTriggerEnter(*other); });
  }
}

}  // namespace engine
