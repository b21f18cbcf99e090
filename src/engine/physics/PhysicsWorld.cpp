/*
 * Runs the one Bullet world and the tree that queries and solver share. Queries and Step call
 * Refresh before they look, so that queued colliders have brought their proxies up to date. In a
 * step each body prepares itself, the solver moves the simulated ones, and each body takes over
 * its result; MoveObjects shows it separately. Pairs form only where one side is simulated and the
 * layers of both agree.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// Bystanders are triggers and the colliders of loose bodies. Group 0 matches no mask, so the
// solver never meets them, while queries still find them in the tree.
enum Group { bystanders = 0, obstacles = 1, simulated = 2 };

constexpr float longestRay = 10000;
constexpr float wakingReach = 0.02f;
constexpr float secondsStillBeforeSleep = 1;
// Overlaps deeper than this are undone by shifting the bodies, which gives them no speed.
constexpr float springyDepth = 0.005f;
// The share of an overlap that one step takes away: of 0.1, roughly 0.015.
constexpr float overlapUndonePerStep = 0.15f;

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
  return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Hands the colliders among the tree's leaves to a function.
template <class Visit>
struct Visitor : btDbvt::ICollide {
  explicit Visitor(Visit visit) : visit(visit) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    void* collider = ObjectOf(static_cast<const btDbvtProxy*>(leaf->data)).getUserPointer();
    // Simulated bodies are leaves of the same tree but carry no user pointer. Their colliders' own
    // proxies answer for them.
    if (collider) visit(*static_cast<Collider*>(collider));
  }

  Visit visit;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::PhysicsWorld() {
  gDeactivationTime = secondsStillBeforeSleep;
  // Only active objects get new bounds in a step, which spares the work for sleepers.
  dynamics.setForceUpdateAllAabbs(false);
  dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
  // Bullet gives penetration as a negative distance, hence the sign.
  dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -springyDepth;
  dynamics.getSolverInfo().m_erp2 = overlapUndonePerStep;
}

void PhysicsWorld::Step() {
  // First, because BeforeStep builds shapes from the collider lists that this brings up to date.
  Refresh();
  for (RigidBody* body : bodies) body->BeforeStep();
  // With zero substeps Bullet takes the given time as one step instead of saving it up for fixed
  // ones.
  dynamics.stepSimulation(time::physicsStep, 0);
  for (RigidBody* body : bodies) body->AfterStep();
}

void PhysicsWorld::MoveObjects() {
  for (RigidBody* body : bodies) body->MoveObject();
}

void PhysicsWorld::Refresh() {
  // A handle may have gone empty while it waited. Collider::Refresh must not queue another
  // collider, since growing the vector would break this loop.
  for (const Handle<Collider>& collider : stale) {
    if (collider) collider->Refresh();
  }
  stale.clear();
}

std::vector<RayHit> PhysicsWorld::Cast(const Ray& ray, float length, const Filter& filter) {
  std::vector<RayHit> hits;
  if (length <= 0 || ray.direction == Vec3(0)) return hits;
  Refresh();

  Visitor visitor([&](Collider& collider) {
    if (!filter(collider)) return;
    // The tree has compared bounds only; the volume decides whether and where the ray hits. The
    // proxy exists here, as it is what puts the leaf in the tree and takes it out.
    const auto entry = collider.proxy->GetVolume().Intersect(ray);
    if (!entry || entry->distance > length) return;
    SceneObject& owner = collider.body ? collider.body->Object() : collider.Object();
    hits.push_back({collider, owner, ray.At(entry->distance), entry->normal, entry->distance});
  });
  // An infinite length would give the tree no usable end point. Hits are still held against the
  // caller's own length.
  const btVector3 end = ToBullet(ray.At(std::min(length, longestRay)));
  for (const btDbvt& set : tree.m_sets) btDbvt::rayTest(set.m_root, ToBullet(ray.origin), end, visitor);

  // Objects at the same distance are ordered by id, so that the result does not hang on the tree's
  // layout.
  std::ranges::sort(hits, {},
                    [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Object().InstanceId()); });
  return hits;
}

std::vector<PhysicsWorld::Found> PhysicsWorld::Near(const Bounds& bounds, const Filter& filter) {
  Refresh();
  std::vector<Found> found;
  Visitor visitor([&](Collider& collider) {
    if (filter(collider)) found.push_back({&collider, collider.proxy.get()});
  });
  const btDbvtVolume region = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
  // Bullet keeps recently moved and settled leaves in two trees, so both have to be asked.
  for (const btDbvt& set : tree.m_sets) set.collideTV(set.m_root, region, visitor);
  return found;
}

std::vector<PhysicsWorld::Found> PhysicsWorld::Overlapping(const Collider& collider, const Filter& filter) {
  // This can make, replace or drop the collider's proxy, so it has to come before the proxy is
  // read. The refresh inside Near then finds an empty queue and leaves the proxy in place.
  Refresh();
  if (!collider.proxy) return {};
  return Near(collider.proxy->GetVolume().GetBounds(), [&](const Collider& other) {
    return &other != &collider && filter(other) && other.proxy->Overlaps(*collider.proxy);
  });
}

void PhysicsWorld::Insert(btCollisionObject& object, const Bounds& bounds, bool isObstacle) {
  // The mask asks for simulated bodies alone, so two colliders in the tree never form a pair with
  // each other.
  object.setBroadphaseHandle(tree.createProxy(ToBullet(bounds.min), ToBullet(bounds.max),
                                              object.getCollisionShape()->getShapeType(), &object,
                                              isObstacle ? obstacles : bystanders, simulated, &dispatcher));
}

void PhysicsWorld::Move(btCollisionObject& object, const Bounds& bounds) {
  tree.setAabb(object.getBroadphaseHandle(), ToBullet(bounds.min), ToBullet(bounds.max), &dispatcher);
}

void PhysicsWorld::Remove(btCollisionObject& object) { tree.destroyProxy(object.getBroadphaseHandle(), &dispatcher); }

void PhysicsWorld::StartSimulating(btRigidBody& body) {
  dynamics.addRigidBody(&body, simulated, simulated | obstacles);
  WakeAround(body);
}

void PhysicsWorld::StopSimulating(btRigidBody& body) {
  // Removal destroys the broadphase handle that WakeAround reads, so the waking comes first.
  WakeAround(body);
  dynamics.removeRigidBody(&body);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
  const btVector3 reach = ToBullet(Vec3(wakingReach));
  const btVector3 min = object.getBroadphaseHandle()->m_aabbMin - reach;
  const btVector3 max = object.getBroadphaseHandle()->m_aabbMax + reach;
  const btCollisionObjectArray& all = dynamics.getCollisionObjectArray();
  // The world's array holds simulated bodies only, so the cost grows with their number and not
  // with that of the colliders. A body just added overlaps its own bounds and is woken too.
  for (int i = 0; i < all.size(); ++i) {
    const btBroadphaseProxy& proxy = *all[i]->getBroadphaseHandle();
    if (TestAabbAgainstAabb2(min, max, proxy.m_aabbMin, proxy.m_aabbMax)) all[i]->activate();
  }
}

void PhysicsWorld::SetLayers(btCollisionObject& object, LayerMask own, LayerMask touched) {
  object.setUserIndex(static_cast<int>(own.bits));
  object.setUserIndex2(static_cast<int>(touched.bits));
}

// This callback replaces Bullet's own group and mask test, so it has to repeat it. Both directions
// must agree: a body on layer bit 1 that touches bit 2 meets an obstacle on bit 2 only if that one
// touches bit 1.
bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto meets = [](const btBroadphaseProxy* one, const btBroadphaseProxy* other) {
    return (one->m_collisionFilterMask & other->m_collisionFilterGroup) != 0 &&
           (ObjectOf(one).getUserIndex2() & ObjectOf(other).getUserIndex()) != 0;
  };
  return meets(a, b) && meets(b, a);
}

}  // namespace engine
