#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderProxy;
class RigidBody;

// A shape that rays hit and, unless it is a trigger, bodies bump into. It follows its object's pose and scale, belongs
// to the nearest rigid body at or above it, and costs nothing while it stands still.
//
//   BoxCollider: {isTrigger: true, touches: [NPC]}
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { MarkStale(); }

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool on);

  // Whether the two notice each other: each must be on a layer that the other `touches` (all, unless data says less).
  bool Touches(const Collider& other) const;

  // Absent while the collider is switched off.
  Handle<RigidBody> Body() const;

  // Right on inactive objects too.
  Volume WorldVolume() const;
  Bounds WorldBounds() const { return WorldVolume().GetBounds(); }

 protected:
  // The shape at that scale (which is never negative), with its centre in the object's own space.
  virtual Volume ShapeAt(Vec3 scale) const = 0;
  void MarkStale();

  void OnEnable() override { MarkOwnerStale(); }
  void OnDisable() override;
  void OnMoved() override;
  void OnAncestryChanged() override { MarkOwnerStale(); }

 private:
  friend class ColliderProxy;
  friend class PhysicsWorld;
  friend class RigidBody;
  friend class SimulatedBody;

  void MarkOwnerStale();
  void QueueRefresh();
  void Refresh();
  void Join(RigidBody* newBody);

  bool isTrigger = false;
  LayerMask touches;

  RigidBody* body = nullptr;
  std::unique_ptr<ColliderProxy> proxy;
  bool queued = false;
  bool ownerIsStale = false;
};

}  // namespace engine
