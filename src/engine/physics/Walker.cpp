/*
 * Moves a figure through its surroundings by small steps and corrections. LookAround must come
 * first: it takes the snapshot of feet, size and neighbours that all the other steps use, and its
 * range has to cover the whole way. Slide then changes only `feet`, and MoveObject hands the
 * difference from `start` to the object. Of the state, only `isOnGround` carries meaning from one
 * call to the next.
 */
#include "engine/physics/Walker.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float stepHeight = 0.2f;
constexpr float climbingSpeed = 2.5f;
constexpr float groundBraking = 12;  // Units a second, each second.
constexpr float escapeSpeed = 1.5f;  // Out of something that was put where the figure stands.
constexpr float fastestPush = 2.5f;
constexpr float skin = 0.005f;
constexpr float longestStrideInRadii = 0.4f;
constexpr float soleInRadii = 0.35f;
constexpr int mostStrides = 1000;
constexpr int pushRounds = 4;

}  // namespace

void Walker::WalkTo(Vec3 position) {
  const Vec3 way = (position - body.Position()) * onTheLevel;
  if (way == Vec3(0)) return;
  // Without a solid collider nothing can block, so the object goes straight there, height
  // included.
  if (!LookAround(glm::length(way))) return body.Object().SetPosition(position);
  Slide(way, 0);
  // Uses the speed that was asked for, not the one achieved, so a figure held up by a loose body
  // still pushes it. A zero frame time would divide by zero.
  if (time::Delta() > 0) PushLooseBodies(way / time::Delta());
  MoveObject();
}

Vec3 Walker::Fall(Vec3 velocity, Vec3 gravity, float seconds) {
  // The mean velocity of the frame: from rest, with gravity -10 for 0.1 seconds, it falls 0.05.
  Vec3 way = (velocity + gravity * (seconds / 2)) * seconds;
  if (seconds <= 0 || !LookAround(glm::length(way))) return velocity;

  // Once on the ground it keeps to it, down a kerb too.
  const std::optional<float> ground = GroundHeight();
  const float reach = isOnGround ? std::max(stepHeight, -way.y) : -way.y;
  // Rising always leaves the ground, so a jump is not pulled back down by the longer reach.
  const bool wasOnGround = std::exchange(isOnGround, velocity.y <= 0 && ground && *ground >= feet.y - reach);
  if (isOnGround) {
    const float fastest = climbingSpeed * seconds;
    velocity = MoveTowards(velocity * onTheLevel, {}, groundBraking * seconds);
    way = velocity * seconds;
    // The landing frame may drop by the full reach. After that, height changes by at most 2.5
    // units a second: at 0.02 seconds a frame, a kerb of 0.2 takes four frames.
    way.y = glm::clamp(*ground - feet.y, wasOnGround ? -fastest : -reach, fastest);
  } else {
    velocity += gravity * seconds;
  }

  Slide(way, escapeSpeed * seconds);
  if (std::abs(feet.y - start.y - way.y) > skin / 10) velocity.y = 0;  // It met a ceiling or a ledge.
  MoveObject();
  return velocity;
}

Vec3 Walker::Reach(Vec3 point) {
  const Vec3 way = (point - body.Position()) * onTheLevel;
  if (!LookAround(glm::length(way))) return point;
  // Starts above or below the body, at the height of `point`, so only what stands at that height
  // can block.
  const Ray ray{point - way, Normalized(way)};
  float room = glm::length(way);
  for (const Neighbour& neighbour : neighbours) {
    const auto entry = neighbour.volume.Intersect(ray);
    if (entry && !neighbour.looseBody) room = std::min(room, entry->distance - radius / 2);
  }
  return ray.At(room);
}

bool Walker::LookAround(float range) {
  const auto colliders = body.Colliders();
  const auto solid = std::ranges::find(colliders, false, &Collider::IsTrigger);
  if (solid == colliders.end()) return false;

  const Collider& own = **solid;
  const Volume figure = own.WorldVolume();
  start = feet = figure.center - axis::up * figure.halfSize.y;
  radius = std::max(figure.halfSize.x, figure.halfSize.z);
  height = figure.halfSize.y * 2;

  // Wide enough for the way in any direction, and a step deeper for the ground rays.
  const Vec3 reach = Vec3(radius, figure.halfSize.y + stepHeight, radius) + range + skin;
  const auto blocks = [&](const Collider& other) {
    return !other.IsTrigger() && own.Touches(other) && !other.Object().IsWithin(body.Object());
  };
  neighbours.clear();
  for (const auto& found : PhysicsWorld::Get().Near({figure.center - reach, figure.center + reach}, blocks)) {
    RigidBody* other = found.collider->Body().Get();
    // Null marks what cannot be pushed, be it static or moved by something other than the solver.
    neighbours.push_back({found.proxy->GetVolume(), other && other->IsSimulated() ? other : nullptr});
  }
  return true;
}

Walker::Contact Walker::ContactWith(const Volume& volume) const {
  const float top = feet.y + height - radius;
  // The capsule's lower end hangs a step above the feet: with radius 0.3 and height 1.8, the spine
  // runs from 0.5 to 1.5. A figure too short for that shrinks to a sphere.
  const float bottom = std::min(feet.y + stepHeight + radius, top);
  Vec3 onSpine = feet, onVolume = volume.center;
  for (int round = 0; round < 3; ++round) {  // The first is exact for anything upright.
    onSpine.y = glm::clamp(onVolume.y, bottom, top);
    onVolume = volume.NearestPoint(onSpine);
  }
  // A negative depth is a gap. Depth cannot exceed the radius, which it reaches once the spine
  // itself is inside.
  return {Normalized(onSpine - onVolume), radius - glm::distance(onSpine, onVolume)};
}

std::optional<float> Walker::GroundHeight() const {
  std::optional<float> highest;
  for (const Vec3& offset : {Vec3(0), axis::right, -axis::right, axis::forward, -axis::forward}) {
    // Starts 0.25 above the feet. A volume that already contains that point yields no entry, so a
    // tall obstacle is not mistaken for ground.
    const Ray ray{feet + offset * (radius * soleInRadii) + axis::up * (stepHeight * 1.25f), -axis::up};
    for (const Neighbour& neighbour : neighbours) {
      if (const auto entry = neighbour.volume.Intersect(ray)) {
        // An empty optional compares less than any height, so the first hit replaces it.
        highest = std::max(highest, std::optional(ray.At(entry->distance).y));
      }
    }
  }
  return highest;
}

void Walker::Slide(Vec3 way, float escape) {
  const float needed = std::ceil(glm::length(way) / (radius * longestStrideInRadii));
  const float strides = glm::clamp(needed, 1.0f, static_cast<float>(mostStrides));
  // With radius 0.3 a stride is at most 0.12, so a way of 0.5 takes five of 0.1. Past the limit
  // the way is cut short instead of the strides growing. A zero way still makes one stride, which
  // lets a standing figure escape.
  for (float i = 0; i < strides; ++i) Stride(way / std::max(needed, 1.0f), escape / strides);
}

// An overlap that was there before is only kept from growing, and eased by `escape`. So nothing can fling the figure
// or squeeze it through a wall, and it can walk out of whatever has swallowed it.
void Walker::Stride(Vec3 way, float escape) {
  for (Neighbour& neighbour : neighbours) neighbour.depthBefore = std::max(ContactWith(neighbour.volume).depth, 0.0f);
  const Vec3 before = feet;
  feet += way;

  for (int round = 0; round < pushRounds; ++round) {
    const Vec3 unpushed = feet;
    for (const Neighbour& neighbour : neighbours) {
      const Contact contact = ContactWith(neighbour.volume);
      const float excess = contact.depth - std::max(neighbour.depthBefore - (neighbour.looseBody ? 0 : escape), 0.0f);
      if (excess <= 0) continue;
      // An edge that is too high to step on is a wall, and no ramp.
      const Vec3 sideways = contact.normal * onTheLevel;
      const bool isWall = glm::length(sideways) > soleInRadii;
      // Dividing by the squared length makes the level push clear the whole excess: for normal
      // (0.6, 0.8, 0) and excess 0.1 it moves 0.167, of which 0.1 lies along the normal.
      feet += excess * (isWall ? sideways / glm::dot(sideways, sideways) : contact.normal);
    }
    if (feet == unpushed) return;
  }

  const bool isWedged = std::ranges::any_of(neighbours, [this](const Neighbour& neighbour) {
    return ContactWith(neighbour.volume).depth > std::max(neighbour.depthBefore, skin);
  });
  // When the rounds could not settle it, as between two walls, the whole stride is undone.
  if (isWedged) feet = before;
}

void Walker::PushLooseBodies(Vec3 velocity) const {
  for (const Neighbour& neighbour : neighbours) {
    RigidBody* pushed = neighbour.looseBody;
    const Contact contact = ContactWith(neighbour.volume);
    if (!pushed || contact.depth < -skin) continue;
    const Vec3 away = Normalized(-contact.normal * onTheLevel);
    // The walker's share of the mass scales the push: 70 against 30 at speed 2 gives 1.4.
    const float speed = std::min(glm::dot(velocity, away), fastestPush) * body.Mass() / (body.Mass() + pushed->Mass());
    const float missing = speed - glm::dot(pushed->Velocity(), away);
    // Adds only what is missing, so repeated frames do not keep accelerating the body.
    if (speed > 0 && missing > 0) pushed->SetVelocity(pushed->Velocity() + away * missing);
  }
}

void Walker::MoveObject() const {
  constexpr float rounding = 1e-5f;
  // Skips mere rounding, so a figure at rest does not have its position rewritten.
  if (glm::distance(feet, start) > rounding) body.Object().SetPosition(body.Position() + (feet - start));
}

}  // namespace engine
