#pragma once

#include <functional>
#include <vector>

#include "engine/physics/BulletTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

// Private to this folder. One spatial tree holds every live collider and answers the queries; the solver knows only
// the simulated bodies and meets the rest through that tree. Colliders that changed wait in a queue until the next
// query or step.
class PhysicsWorld {
 public:
  using Filter = std::function<bool(const Collider&)>;

  struct Found {
    Collider* collider;
    const ColliderProxy* proxy;
  };

  static PhysicsWorld& Get();

  void Step();
  void MoveObjects();

  // Every hit that the filter accepts, nearest first.
  std::vector<RayHit> Cast(const Ray& ray, float length, const Filter& filter);
  // The colliders that the filter accepts and whose bounds reach into these.
  std::vector<Found> Near(const Bounds& bounds, const Filter& filter);
  // The colliders that the filter accepts and that really overlap this one.
  std::vector<Found> Overlapping(const Collider& collider, const Filter& filter);

  void QueueRefresh(Collider& collider) { stale.emplace_back(collider); }
  void Refresh();

  void Add(RigidBody& body) { bodies.push_back(&body); }
  void Remove(RigidBody& body) { std::erase(bodies, &body); }

  // A collider's object, known to the tree only.
  void Insert(btCollisionObject& object, const Bounds& bounds, bool isObstacle);
  void Move(btCollisionObject& object, const Bounds& bounds);
  void Remove(btCollisionObject& object);

  void StartSimulating(btRigidBody& body);
  void StopSimulating(btRigidBody& body);
  void WakeAround(const btCollisionObject& object);

  // Before it is inserted or simulated: the layers that it is on, and those that it bumps into.
  static void SetLayers(btCollisionObject& object, LayerMask own, LayerMask touched);

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  PhysicsWorld();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase tree;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &tree, &solver, &configuration};
  PairFilter pairFilter;

  std::vector<Handle<Collider>> stale;
  std::vector<RigidBody*> bodies;
};

}  // namespace engine
