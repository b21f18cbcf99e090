#pragma once

#include "engine/navigation/NavSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class NavMesh;

// The ground that people walk on; a scene has one. When it is enabled it builds the mesh from the solid colliders that
// are active below its object, or below `sources` if there are any, and on `layers`. It leaves out those that move or
// come and go: whatever has a RigidBody or a NavObstacle at or above it, or is below one of `except`.
//
//   NavSurface: {sources: [Town, Shop], except: [Racks], center: [0, 2, 100], size: [80, 6, 60]}
//
// `center` and `size` are a box in the world that limits the mesh; without them it covers all of its colliders, roofs
// too. The time to build goes with the area.
class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsScenery(const Collider& collider) const;

  std::vector<Handle<SceneObject>> sources;
  std::vector<Handle<SceneObject>> except;
  LayerMask layers;
  Vec3 center;
  std::optional<Vec3> size;
  NavSettings settings;

  std::unique_ptr<NavMesh> mesh;
};

}  // namespace engine
