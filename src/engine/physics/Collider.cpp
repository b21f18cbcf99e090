/*
 * Keeps a collider's proxy and its body in step with the object, but lazily. A change sets flags
 * and queues the collider once; Refresh, which PhysicsWorld runs before a query or step, then
 * looks for the owner and moves or replaces the proxy. A change also marks the body's shape stale,
 * so that its next step rebuilds it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// A flat or shrunken shape keeps this much, so that it still rests on the floor and has a mass to turn.
constexpr float leastHalfSize = 0.001f;

// A switched-off body is passed over, and the next one up takes its colliders.
RigidBody* NearestBody(const SceneObject& start) {
  for (const SceneObject* object = &start; object; object = object->Parent().Get()) {
    RigidBody* body = object->GetComponent<RigidBody>().Get();
    if (body && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("touches", touches);
}

void Collider::SetTrigger(bool on) {
  if (std::exchange(isTrigger, on) != on) MarkStale();
}

bool Collider::Touches(const Collider& other) const {
  return touches.Contains(other.Object().GetLayer()) && other.touches.Contains(Object().GetLayer());
}

Handle<RigidBody> Collider::Body() const {
  PhysicsWorld::Get().Refresh();
  return body;
}

Volume Collider::WorldVolume() const {
  Volume volume = ShapeAt(glm::abs(Object().WorldScale())).PlacedOn(Object());
  volume.halfSize = glm::max(volume.halfSize, leastHalfSize);
  return volume;
}

void Collider::OnDisable() {
  Join(nullptr);
  proxy.reset();
}

// When the body moves its own object, the collider keeps its place within the body, so only the
// proxy has to follow. MarkStale would have the body rebuilt for its own motion.
void Collider::OnMoved() { body && body->isMovingItself ? QueueRefresh() : MarkStale(); }

void Collider::MarkStale() {
  if (body) body->shapeIsStale = true;
  QueueRefresh();
}

void Collider::MarkOwnerStale() {
  ownerIsStale = true;
  MarkStale();
}

void Collider::QueueRefresh() {
  if (IsActiveAndEnabled() && !std::exchange(queued, true)) PhysicsWorld::Get().QueueRefresh(*this);
}

void Collider::Refresh() {
  // Cleared before the early return, or a collider disabled while queued could never be queued
  // again.
  queued = false;
  if (!IsActiveAndEnabled()) return;
  if (std::exchange(ownerIsStale, false)) Join(NearestBody(Object()));

  const Volume volume = WorldVolume();
  // A loose body bumps into things through its compound shape, so its colliders' own proxies serve
  // queries only.
  const bool isObstacle = !isTrigger && !(body && body->IsSimulated());
  if (proxy && proxy->Suits(volume, isObstacle)) {
    proxy->MoveTo(volume);
  } else {
    proxy = std::make_unique<ColliderProxy>(*this, volume, isObstacle);
  }
}

void Collider::Join(RigidBody* newBody) {
  if (newBody == body) return;
  if (body) {
    std::erase(body->colliders, this);
    body->shapeIsStale = true;
  }
  body = newBody;
  if (body) {
    body->colliders.push_back(this);
    body->shapeIsStale = true;
  }
}

}  // namespace engine
