/*
 * Answers questions about boxes and capsules in the volume's own axes, where the centre is zero
 * and a capsule stands along y. Points and rays are turned in, solved there, and the result is
 * turned back. Rotating keeps lengths, so distances along a ray need no conversion. The conjugate
 * serves as the inverse, which requires unit rotations.
 */
#include "engine/physics/Volume.h"

#include <limits>

#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr float parallel = 1e-9f;
constexpr float never = std::numeric_limits<float>::infinity();

Vec3 NearestOnSpine(const Volume& capsule, Vec3 localPoint) {
  return {0, glm::clamp(localPoint.y, -capsule.HalfSpine(), capsule.HalfSpine()), 0};
}

// The ray is inside while it is between both sides on all three axes, so the latest entry and the
// earliest exit decide. From (-3, 0, 0) along +x into half size 1, it enters at 2, leaves at 4,
// and the normal is -x.
std::optional<Volume::Entry> EnterBox(Vec3 halfSize, const Ray& ray) {
  Volume::Entry entry{-never};
  float exit = never;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ray.direction[i]) < parallel) {
      if (std::abs(ray.origin[i]) > halfSize[i]) return std::nullopt;
      continue;
    }
    const float nearSide = ray.direction[i] > 0 ? -1.0f : 1.0f;
    const float distance = (nearSide * halfSize[i] - ray.origin[i]) / ray.direction[i];
    if (distance > entry.distance) {
      // Replacing the whole entry also clears the normal that an earlier axis set.
      entry = {distance};
      entry.normal[i] = nearSide;
    }
    exit = std::min(exit, (-nearSide * halfSize[i] - ray.origin[i]) / ray.direction[i]);
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

// How many times `direction` takes a point from outside to within `radius` of zero.
float Approach(Vec3 from, Vec3 direction, float radius) {
  const float pace = glm::dot(direction, direction);
  if (pace < parallel) return never;
  const float closestAt = -glm::dot(from, direction) / pace;
  const Vec3 closest = from + direction * closestAt;
  const float room = radius * radius - glm::dot(closest, closest);
  // From (-5, 0, 0) with direction (2, 0, 0) and radius 1, closestAt is 2.5 and half the chord is
  // 0.5, giving 2. The result is negative when the start is already within the radius.
  return room < 0 || closestAt < 0 ? never : closestAt - std::sqrt(room / pace);
}

std::optional<Volume::Entry> EnterCapsule(const Volume& capsule, const Ray& ray) {
  const float radius = capsule.halfSize.x;
  if (glm::distance(ray.origin, NearestOnSpine(capsule, ray.origin)) <= radius) return std::nullopt;

  // Flattening origin and direction alike keeps the ray's parameter, so this distance to the
  // endless cylinder holds for the full ray. If it is missing, behind, or beyond the spine's ends,
  // only a cap can be hit.
  float distance = Approach(ray.origin * onTheLevel, ray.direction * onTheLevel, radius);
  if (distance < 0 || distance == never || std::abs(ray.At(distance).y) > capsule.HalfSpine()) {
    const Vec3 cap = axis::up * capsule.HalfSpine();
    distance =
        std::min(Approach(ray.origin - cap, ray.direction, radius), Approach(ray.origin + cap, ray.direction, radius));
  }
  if (distance == never) return std::nullopt;
  const Vec3 point = ray.At(distance);
  return Volume::Entry{distance, Normalized(point - NearestOnSpine(capsule, point))};
}

}  // namespace

Volume Volume::PlacedOn(const SceneObject& object) const {
  return {form, object.ToWorld(center), object.Rotation(), halfSize};
}

Bounds Volume::GetBounds() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 reach = form == Form::Capsule
                         ? glm::abs(axes[1]) * HalfSpine() + halfSize.x
                         : glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize;
  return {center - reach, center + reach};
}

Vec3 Volume::NearestPoint(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - center);
  const Vec3 nearest = form == Form::Capsule ? MoveTowards(NearestOnSpine(*this, local), local, halfSize.x)
                                             : glm::clamp(local, -halfSize, halfSize);
  // Adding the difference, rather than turning `nearest` back, returns a point inside a box
  // without rounding.
  return point + rotation * (nearest - local);
}

std::optional<Volume::Entry> Volume::Intersect(const Ray& ray) const {
  const Quat inverse = glm::conjugate(rotation);
  const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
  std::optional<Entry> entry = form == Form::Capsule ? EnterCapsule(*this, local) : EnterBox(halfSize, local);
  if (entry) entry->normal = rotation * entry->normal;
  return entry;
}

}  // namespace engine
