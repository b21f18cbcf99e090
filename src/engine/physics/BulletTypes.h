#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/Volume.h"

// Private to this folder: our types as Bullet has them. Its arithmetic holds in either handedness, so nothing is
// mirrored.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
  if (volume.form == Volume::Form::Box) return std::make_unique<btBoxShape>(ToBullet(volume.halfSize));
  return std::make_unique<btCapsuleShape>(volume.halfSize.x, 2 * volume.HalfSpine());
}

}  // namespace engine
