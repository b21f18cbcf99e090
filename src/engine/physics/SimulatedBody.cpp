/*
 * Drives one Bullet body for a loose RigidBody. Rebuild takes it out of the world, adopts a pose
 * written from outside, joins the solid colliders into one compound shape and puts it back.
 * FinishStep keeps the poses before and after a step, and Show places the object between them.
 * Bullet's origin is the centre of mass while the poses here are the object's, so centerOfMass is
 * added on the way in and subtracted on the way out.
 */
#include "engine/physics/SimulatedBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// Bullet multiplies this by the other side's, which is 0.5 for an obstacle.
constexpr float friction = 1;
constexpr float sleepingSpeed = 0.08f;
constexpr float sleepingSpin = 0.15f;
// Less than this is rounding, as from a change of parent, and no teleport.
constexpr float sameDistance = 0.001f;
constexpr float sameAngle = 0.2f;

float Bulk(const Volume& volume) { return volume.halfSize.x * volume.halfSize.y * volume.halfSize.z; }

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner) : owner(owner) {
  previous = current = shown = ObjectPose();
  body.setFriction(friction);
  body.setSleepingThresholds(sleepingSpeed, sleepingSpin);
  // Without this flag, adding the body to the world would replace the gravity from ApplySettings
  // with the world's.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  SetVelocity(owner.velocity);
}

SimulatedBody::~SimulatedBody() {
  if (body.isInWorld()) PhysicsWorld::Get().StopSimulating(body);
}

SimulatedBody::Pose SimulatedBody::ObjectPose() const { return {owner.Position(), owner.Object().Rotation()}; }

void SimulatedBody::Rebuild() {
  // Bullet must let go of the old shape before BuildShape frees it.
  if (body.isInWorld()) PhysicsWorld::Get().StopSimulating(body);

  const Pose pose = ObjectPose();
  // The object stands at shown, often between previous and current, so a comparison with current
  // would take ordinary motion for a teleport. Setting all three poses keeps Show from sliding
  // across the jump.
  if (glm::distance(pose.position, shown.position) > sameDistance ||
      AngleBetween(pose.rotation, shown.rotation) > sameAngle) {
    previous = current = shown = pose;
  }
  if (!BuildShape()) return;
  ApplySettings();
  // The centre of mass may have just changed, so Bullet's transform is worked out afresh, which
  // keeps the object in place.
  body.setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));
  PhysicsWorld::Get().StartSimulating(body);
}

bool SimulatedBody::BuildShape() {
  const Pose pose = ObjectPose();
  const Quat inverse = glm::conjugate(pose.rotation);
  std::vector<Volume> volumes;
  LayerMask own{0}, touched{0};
  Vec3 moment;
  float bulk = 0;
  for (const Collider* collider : owner.colliders) {
    if (collider->IsTrigger()) continue;
    Volume& volume = volumes.emplace_back(collider->WorldVolume());
    // Position and rotation are undone but not scale, which the half sizes already contain.
    volume.center = inverse * (volume.center - pose.position);
    volume.rotation = inverse * volume.rotation;
    moment += volume.center * Bulk(volume);
    bulk += Bulk(volume);
    own.bits |= collider->Object().GetLayer().Bit();
    touched.bits |= collider->touches.bits;
  }
  if (volumes.empty()) return false;

  // Parts of bulk 1 at x = 0 and bulk 3 at x = 4 balance at x = 3. WorldVolume keeps every half
  // size above zero, so bulk is not zero here.
  centerOfMass = moment / bulk;
  const Vec3 largest = std::ranges::max(volumes, {}, Bulk).halfSize;
  // Half the smallest half size of the bulkiest part: 0.5, 0.2 and 1 give 0.1. StopAtWalls keeps
  // this much between the centre and a wall.
  coreRadius = std::min({largest.x, largest.y, largest.z}) / 2;
  shape = std::make_unique<btCompoundShape>(false);
  // The compound only points at its children; parts owns them and has to live as long as it is in
  // use.
  parts.clear();
  for (const Volume& volume : volumes) {
    shape->addChildShape(ToBullet(volume.center - centerOfMass, volume.rotation),
                         parts.emplace_back(MakeShape(volume)).get());
  }
  body.setCollisionShape(shape.get());
  PhysicsWorld::SetLayers(body, own, touched);
  return true;
}

void SimulatedBody::ApplySettings() {
  btVector3 inertia;
  shape->calculateLocalInertia(owner.mass, inertia);
  const RigidBody::Axes frozen = owner.frozenRotation;
  const btVector3 free = ToBullet(Vec3(!frozen.x, !frozen.y, !frozen.z));
  body.setMassProps(owner.mass, inertia);
  body.setGravity(ToBullet(owner.useGravity ? physics::gravity : Vec3(0)));
  body.setDamping(owner.drag, owner.angularDrag);
  body.setAngularFactor(free);
  // The factor holds back only new spin, so what the body already has about a frozen axis is taken
  // away here.
  body.setAngularVelocity(body.getAngularVelocity() * free);
}

void SimulatedBody::SetVelocity(Vec3 velocity) {
  body.setLinearVelocity(ToBullet(velocity));
  // Bullet does not wake a body for a new velocity, and a sleeping one would not move.
  body.activate();
}

Vec3 SimulatedBody::FinishStep() {
  // Done for a sleeping body too, so that both poses become equal and Show has nothing left to
  // blend.
  previous = current;
  if (body.isInWorld() && body.isActive()) {
    // It may set the body back, so it comes before the pose is read.
    StopAtWalls();
    current.rotation = FromBullet(body.getOrientation());
    current.position = FromBullet(body.getCenterOfMassPosition()) - current.rotation * centerOfMass;
  }
  return FromBullet(body.getLinearVelocity());
}

// Bullet's own sweeps leave out compound shapes. As long as the centre stays on this side of a wall, the contacts of
// the next steps push the rest back.
void SimulatedBody::StopAtWalls() {
  const Vec3 from = previous.position + previous.rotation * centerOfMass;
  const Vec3 way = FromBullet(body.getCenterOfMassPosition()) - from;
  if (glm::length(way) < sameDistance) return;

  const Ray ray{from, glm::normalize(way)};
  // The ray is longer by coreRadius to notice a wall just ahead of the centre. Going from x = 0 to
  // 1 with a radius of 0.1 and a wall at 0.6, the centre ends at 0.5. Colliders that belong to a
  // body are left to the solver.
  const auto hits = PhysicsWorld::Get().Cast(ray, glm::length(way) + coreRadius, [this](const Collider& other) {
    return !other.IsTrigger() && !other.body &&
           std::ranges::any_of(owner.colliders, [&](const Collider* own) { return own->Touches(other); });
  });
  if (hits.empty()) return;

  const RayHit& wall = hits.front();
  const Vec3 velocity = FromBullet(body.getLinearVelocity());
  // A wall nearer than coreRadius leaves the centre where the step began instead of pulling it
  // backwards.
  body.getWorldTransform().setOrigin(ToBullet(ray.At(std::max(wall.distance - coreRadius, 0.0f))));
  // Only the speed into the wall goes: (3, -4, 0) against a normal of (-1, 0, 0) becomes (0, -4,
  // 0).
  body.setLinearVelocity(ToBullet(velocity - wall.normal * std::min(glm::dot(velocity, wall.normal), 0.0f)));
}

void SimulatedBody::Show(float stepFraction) {
  // Blending equal poses could still differ by rounding, and a resting object would then be
  // written to again, with its colliders refreshed each time.
  const Pose pose = previous == current ? current
                                        : Pose{Lerp(previous.position, current.position, stepFraction),
                                               glm::slerp(previous.rotation, current.rotation, stepFraction)};
  if (std::exchange(shown, pose) != pose) owner.Object().SetPose(pose.position, pose.rotation);
}

}  // namespace engine
