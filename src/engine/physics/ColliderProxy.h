#pragma once

#include "engine/physics/BulletTypes.h"

namespace engine {

class Collider;

// A live collider's entry in the world's spatial tree. It is in the tree alone and not in the solver's list of
// objects, which is walked several times a step. An obstacle is one that simulated bodies bump into.
class ColliderProxy {
 public:
  ColliderProxy(Collider& collider, const Volume& volume, bool isObstacle);
  ~ColliderProxy();

  const Volume& GetVolume() const { return volume; }
  bool Overlaps(const ColliderProxy& other) const;

  // Whether a move is enough to make it that.
  bool Suits(const Volume& wanted, bool asObstacle) const;
  void MoveTo(const Volume& moved);

 private:
  void WakeNeighbours() const;

  Volume volume;
  bool isObstacle;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
};

}  // namespace engine
