/*
 * Builds the tweens of position, rotation and scale on top of Start and Property. Whole, Along and
 * Turn drive a getter and setter pair towards a fixed goal and write the full value each time.
 * TurnBy and Shake instead remember what they last applied and add only the difference, which lets
 * them share the object with other movement. The closures refer to their owner without owning it,
 * and rely on the run not calling them once its target is gone.
 */
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/RectTransform.h"

namespace engine::tween {
namespace {

template <class Owner, class Vector>
Tween Whole(Look look, Owner& owner, Vector (Owner::*get)() const, void (Owner::*set)(Vector), Vector to,
            float seconds) {
  const auto read = std::bind_front(get, &owner);
  // The way to go is measured from the current value and not from the progress, so it also
  // reflects changes made by others.
  return Property(owner, to, seconds, read, std::bind_front(set, &owner)).Changing(look, [read, to] {
    return glm::distance(read(), to);
  });
}

template <class Owner, class Vector>
Tween Along(Axis axis, Owner& owner, Vector (Owner::*get)() const, void (Owner::*set)(Vector), float to,
            float seconds) {
  const int index = static_cast<int>(axis);
  // Vec2 has components 0 and 1, so Axis::Z, which is 2, would index past its end.
  if (index >= Vector::length()) throw Error("a rectangle has no z axis to move along");
  const auto read = [&owner, get, index] { return (owner.*get)()[index]; };
  const auto write = [&owner, get, set, index](float value) {
    // Read afresh at each step, so that a tween on another axis keeps what it wrote in the
    // meantime.
    Vector vector = (owner.*get)();
    vector[index] = value;
    (owner.*set)(vector);
  };
  return Property(owner, to, seconds, read, write).Changing(Look::Place, [read, to] { return std::abs(read() - to); });
}

Tween Turn(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat), Quat to,
           float seconds) {
  return Start(object, seconds, [=, &object]() -> Step {
    // The start is captured when the delay ends. The end is set to `to` itself, free of rounding,
    // and slerp takes the shorter arc: from 0 to 315 degrees about one axis it goes back by 45.
    return [=, &object, from = (object.*get)()](float progress) {
      (object.*set)(progress == 1 ? to : glm::slerp(from, to, progress));
    };
  });
}

// The corners of a shake's path, from rest to rest.
std::vector<Vec2> Jolts(Vec2 strength, int count, float randomDegrees) {
  // All corners start at zero, and the loop leaves out the first and the last, which are the two
  // points of rest.
  std::vector<Vec2> corners(count + 1);
  float degrees = random::Between(0, 360);
  for (int i = 1; i < count; ++i) {
    // With a count of 10 the first jolt has full strength and the ninth 0.2 of it.
    const float fade = 1 - static_cast<float>(i - 1) / count;
    corners[i] = strength * fade * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    degrees += 180 + random::Between(-randomDegrees, randomDegrees);
  }
  return corners;
}

}  // namespace

// Takes the object's ticket, so killing or completing by the object also reaches the tweens of its
// rectangle.
Target::Target(const RectTransform& rect) : Target(rect.Object()) {}

Tween MoveTo(SceneObject& object, Vec3 position, float seconds) {
  return Whole(Look::Place, object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds) {
  return Whole(Look::Place, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween MoveLocalTo(SceneObject& object, Axis axis, float position, float seconds) {
  return Along(axis, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween MoveAnchoredTo(RectTransform& rect, Vec2 position, float seconds) {
  return Whole(Look::Place, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
               seconds);
}

Tween MoveAnchoredTo(RectTransform& rect, Axis axis, float position, float seconds) {
  return Along(axis, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween TurnTo(SceneObject& object, Quat rotation, float seconds) {
  return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween TurnLocalTo(SceneObject& object, Quat rotation, float seconds) {
  return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween TurnBy(SceneObject& object, Vec3 degrees, float seconds) {
  return Start(object, seconds, [&object, degrees]() -> Step {
    return [&object, degrees, turned = Quat()](float progress) mutable {
      // The angles are scaled before they become a rotation, which keeps turns beyond 180 degrees
      // whole. For 90 degrees, going from progress 0.5 to 0.6 takes back 45 and applies 54.
      const Quat before = std::exchange(turned, FromEuler(degrees * progress));
      object.SetLocalRotation(object.LocalRotation() * glm::conjugate(before) * turned);
    };
  });
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
  return Whole(Look::Size, object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Shake(SceneObject& object, Vec2 strength, float seconds, int joltsPerSecond, float randomDegrees) {
  // At least 2, since a single stretch would run from rest to rest without a corner between them.
  const int count = std::max(2, RoundToInt(seconds * joltsPerSecond));
  const auto begin = [=, &object]() -> Step {
    return [&object, count, corners = Jolts(strength, count, randomDegrees), offset = Vec2()](float progress) mutable {
      const float along = Clamp01(progress) * count;
      // At progress 1 with a count of 5, `along` is 5; holding the corner at 4 blends fully into
      // the last one and keeps the index in range.
      const int corner = std::min(static_cast<int>(along), count - 1);
      const Vec2 before = std::exchange(offset, Lerp(corners[corner], corners[corner + 1], along - corner));
      // The differences add up to the last offset, which is zero, so the shake leaves no shift
      // behind.
      object.SetLocalPosition(object.LocalPosition() + Vec3(offset - before, 0));
    };
  };
  // Jolts are evenly spaced only with a linear ease; the default would crowd them at the
  // beginning.
  return Start(object, seconds, begin).Eased(Ease::Linear);
}

Tween Value(Target owner, float from, float to, float seconds, std::function<void(float)> set) {
  // Property asks for its start through a getter, so the given number is wrapped in one.
  const auto start = [from] { return from; };
  return Property(owner, to, seconds, start, std::move(set));
}

}  // namespace engine::tween
