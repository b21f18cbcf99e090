#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Layer.h"

namespace engine {

class Collider;
class SceneObject;

struct RayHit {
  Handle<Collider> collider;
  // The object of the nearest rigid body at or above the collider, or else the collider's own.
  Handle<SceneObject> object;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Rays hit triggers too, skip a collider that they start inside, and see every move and switch made so far. A mask
// is tested against the layer of the collider's own object.
namespace physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {});
// The nearest hits, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers = {},
                               size_t mostHits = std::numeric_limits<size_t>::max());

// Whether the two share more than their surfaces: within a millimetre of each other they only touch.
bool Overlap(const Volume& one, const Volume& other);
// The colliders, triggers too, that overlap the volume, in the order of their objects' making.
std::vector<Handle<Collider>> OverlapAll(const Volume& volume, LayerMask layers = {});

// For the frame loop: one physics step with its trigger calls, and, once a frame after its steps, the moving of the
// bodies' objects.
void Step();
void MoveObjects();

}  // namespace physics
}  // namespace engine
