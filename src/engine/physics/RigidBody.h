#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

class Collider;
class SimulatedBody;
class Walker;

// Makes one solid of the colliders at and below its object. It moves in one of three ways:
//
//   loose       RigidBody: {mass: 2}           It falls and tumbles. A write to its pose teleports it, and with no
//   solid
//                                              collider it stays where it is.
//   kinematic   RigidBody: {isKinematic: true} It goes where its object is put and shoves loose bodies aside.
//   walking     RigidBody: {walks: true}       An upright figure as large as its collider, moved every frame rather
//   than
//                                              every step. It slides along walls, climbs kerbs, falls, pushes loose
//                                              bodies and is never thrown by them.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ChangeMode(); }

  // Either change brings it to rest. What a walking body lets go of while holding it through a wall comes back to the
  // near side.
  void SetKinematic(bool on);
  void SetUseGravity(bool on);

  struct Axes {
    bool x = false, y = false, z = false;

    // A list such as [x, z].
    static Axes FromData(const DataNode& node);
  };
  static constexpr Axes allAxes{true, true, true};

  // It cannot turn about these world axes.
  void FreezeRotation(Axes axes);

  float Mass() const { return mass; }
  // A kinematic body has no velocity and takes none.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 newVelocity);
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }

  // Both take effect at once, so calls add up. A walking body gets as far as it can, on the level.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation) { Object().SetRotation(rotation); }
  Vec3 Position() const { return Object().Position(); }

  // The live ones that it is made of.
  std::span<Collider* const> Colliders() const;
  // Loose: neither kinematic nor walking.
  bool IsSimulated() const { return !isKinematic && !walks; }
  // A loose body that has lain still for a second, until something moves or touches it.
  bool IsAsleep() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { wasMoved |= !isMovingItself; }

 private:
  friend class Collider;
  friend class PhysicsWorld;
  friend class SimulatedBody;

  void ChangeMode();
  void ReturnToCarriersSide();

  void BeforeStep();
  void AfterStep();
  void MoveObject();

  float mass = 1;
  float drag = 0;  // The share of its speed that it loses in a second.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool walks = false;
  Axes frozenRotation;

  Vec3 velocity;
  std::vector<Collider*> colliders;
  std::unique_ptr<SimulatedBody> simulation;
  std::unique_ptr<Walker> walker;
  bool shapeIsStale = true;
  bool wasMoved = false;
  bool isMovingItself = false;
};

}  // namespace engine
