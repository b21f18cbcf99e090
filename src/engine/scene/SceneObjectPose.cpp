/*
 * Stores poses relative to the parent and derives world values from them. Changes to the local
 * pose end in SetLocalPose, which marks the cached matrices of the object and its subtree stale
 * and runs OnMoved. WorldMatrix rebuilds a stale matrix when it is next read, while rotation and
 * scale are multiplied up the parents on each call.
 */
#include "engine/scene/Component.h"

namespace engine {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  // An unchanged pose costs no walk down the subtree and fires no OnMoved.
  if (position == localPosition && rotation == localRotation && scale == localScale) return;
  // Rotations that are multiplied up frame after frame drift away from length 1.
  localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-5f ? rotation : glm::normalize(rotation);
  localPosition = position;
  localScale = scale;
  NotifyMoved();
}

void SceneObject::NotifyMoved() {
  worldMatrixIsStale = true;
  for (const auto& component : components) component->OnMoved();
  for (SceneObject* child : children) child->NotifyMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (std::exchange(worldMatrixIsStale, false)) {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies the scale before the rotation.
    for (int i = 0; i < 3; ++i) local[i] *= localScale[i];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
  }
  return worldMatrix;
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes the outermost parent first, then position, rotation and scale at each level. Without
  // rotation, world x 14 under a parent at 10 with scale 2 is 2 there; a child at 1 with scale 0.5
  // reads it as 2.
  Vec3 point = glm::conjugate(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
  for (int i = 0; i < 3; ++i) point[i] = localScale[i] != 0 ? point[i] / localScale[i] : 0;
  return point;
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate inverts a rotation only at length 1, which SetLocalPose restores when it drifts.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  if (!parent) return SetLocalPose(position, rotation, localScale);
  // Position and rotation go in together, so OnMoved fires once.
  SetLocalPose(parent->ToLocal(position), glm::conjugate(parent->Rotation()) * rotation, localScale);
}

}  // namespace engine
