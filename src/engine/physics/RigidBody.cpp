/*
 * Runs a body in one of three ways: a SimulatedBody steps it, a Walker moves it every frame, or it
 * just stays where its object is put. ChangeMode drops both helpers, makes a walker at once and
 * leaves a simulation to the next BeforeStep. Colliders join by themselves when they are
 * refreshed. Changes to them or to the settings set shapeIsStale, so that one rebuild before the
 * step covers them all.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulatedBody.h"
#include "engine/physics/Walker.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

RigidBody::Axes RigidBody::Axes::FromData(const DataNode& node) {
  enum class Axis { X, Y, Z };
  const auto named = Read<std::vector<Axis>>(node);
  const auto has = [&](Axis axis) { return std::ranges::count(named, axis) > 0; };
  return {has(Axis::X), has(Axis::Y), has(Axis::Z)};
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
  fields("mass", mass);
  fields("drag", drag);
  fields("angularDrag", angularDrag);
  fields("useGravity", useGravity);
  fields("isKinematic", isKinematic);
  fields("walks", walks);
  fields("frozenRotation", frozenRotation);
}

void RigidBody::OnEnable() {
  PhysicsWorld::Get().Add(*this);
  ChangeMode();
}

void RigidBody::OnDisable() {
  PhysicsWorld::Get().Remove(*this);
  // The colliders that this marks look for another body only at their next refresh. Until then
  // they would point at a body that may be gone, so the loop below lets go of them now; Join
  // shortens the list each time.
  ChangeMode();
  while (!colliders.empty()) colliders.back()->Join(nullptr);
}

void RigidBody::ChangeMode() {
  velocity = {};
  simulation.reset();
  walker = walks && !isKinematic && IsActiveAndEnabled() ? std::make_unique<Walker>(*this) : nullptr;
  // Whether a collider is an obstacle depends on the body's mode, so its proxy has to be looked at
  // again.
  for (const auto& collider : Object().GetComponentsInChildren<Collider>()) collider->MarkOwnerStale();
}

void RigidBody::SetKinematic(bool on) {
  if (std::exchange(isKinematic, on) == on) return;
  ChangeMode();
  if (IsSimulated()) ReturnToCarriersSide();
}

void RigidBody::ReturnToCarriersSide() {
  const Handle<SceneObject> parent = Object().Parent();
  const Handle<RigidBody> carrier = parent ? parent->GetComponentInParent<RigidBody>() : nullptr;
  if (carrier && carrier->walker) Object().SetPosition(carrier->walker->Reach(Position()));
}

void RigidBody::SetUseGravity(bool on) {
  useGravity = on;
  // Rebuild applies the settings along with the shape, and putting the body back wakes it if it
  // was asleep.
  shapeIsStale = true;
}

void RigidBody::FreezeRotation(Axes axes) {
  frozenRotation = axes;
  shapeIsStale = true;
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
  if (isKinematic) return;
  velocity = newVelocity;
  // Without a simulation the stored velocity waits for the constructor of the next one, which
  // takes it over.
  if (simulation) simulation->SetVelocity(velocity);
}

void RigidBody::MovePosition(Vec3 position) { walker ? walker->WalkTo(position) : Object().SetPosition(position); }

std::span<Collider* const> RigidBody::Colliders() const {
  PhysicsWorld::Get().Refresh();
  return colliders;
}

bool RigidBody::IsAsleep() const { return simulation && simulation->IsAsleep(); }

void RigidBody::BeforeStep() {
  if (!IsSimulated()) return;
  if (!simulation) {
    simulation = std::make_unique<SimulatedBody>(*this);
    shapeIsStale = true;
  }
  wasMoved = false;
  if (std::exchange(shapeIsStale, false)) simulation->Rebuild();
}

void RigidBody::AfterStep() {
  if (simulation) velocity = simulation->FinishStep();
}

void RigidBody::MoveObject() {
  if (walker) velocity = walker->Fall(velocity, useGravity ? physics::gravity : Vec3(0), time::Delta());
  // A pose written since the last step must not be overwritten by an interpolated one. The write
  // has also reached the colliders' OnMoved, so the next step rebuilds the body from it.
  if (!simulation || wasMoved) return;
  // While this is set, OnMoved here and in the colliders does not take the move for a teleport.
  isMovingItself = true;
  simulation->Show(time::PhysicsStepFraction());
  isMovingItself = false;
}

}  // namespace engine
