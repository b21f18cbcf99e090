#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

class RectTransform;
class SceneObject;
class TweenRun;

// What a tween changes of how its target looks. The screens keep a control that is still on its way in from taps,
// since a person taps only what has come to rest where they see it.
enum class Look { Unseen, Place, Size, Opacity };

// A value on its way to another. It starts by itself, and is shaped by the calls chained to its making:
//
//   tween::ScaleTo(panel, Vec3(0), 0.3f).Eased(Ease::InBack).OnComplete(this, &Tip::Hide);
//   co_await tween::MoveTo(player, door, 2).Eased(Ease::Linear);
//
// The start value is read when the delay ends. A tween runs in game time, also while its target is inactive, and ends
// without a word when the target is destroyed. Two on one property apply in the order of their making. This is only a
// handle: it may be dropped, and an empty or outlived one does nothing and reads as done.
class Tween {
 public:
  static constexpr int endlessly = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}

  // OutQuad unless this is called.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  // Plays that many times, each from the start.
  Tween Loop(int times = endlessly) const;
  // Plays that many legs, every second one backwards.
  Tween BackAndForth(int legs = endlessly) const;
  // An id to kill or complete it by.
  Tween Named(std::string id) const;
  // What it changes, and how far it still has to go: in a screen's units for a place, as a factor for a size, and from
  // 0 to 1 for opacity. The moves, scales and fades of the engine say it of themselves.
  Tween Changing(Look look, std::function<float()> wayToGo) const;

  // Each takes what a Callback is made of: a lambda, or an owner and its method or lambda.
  template <class... Call>
  Tween OnStart(Call... call) const {
    return On(Moment::Start, {std::move(call)...});
  }
  template <class... Call>
  Tween OnUpdate(Call... call) const {
    return On(Moment::Update, {std::move(call)...});
  }
  template <class... Call>
  Tween OnComplete(Call... call) const {
    return On(Moment::Complete, {std::move(call)...});
  }

  // Leaves the value where it stands, without the completion callback.
  void Kill() const;
  // Jumps to the end and runs the completion callback. An endless tween is only killed.
  void Complete() const;
  // Goes back to the start value and waits out the delay again. Works until the completion callback has returned.
  void Restart() const;

  bool IsDone() const;
  bool IsRunning() const { return !IsDone(); }

 private:
  friend class TweenRun;
  enum class Moment { Start, Update, Complete };

  Tween On(Moment moment, Callback<> call) const;
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenRun> run;
};

// The tweens of colour, opacity, fill and text are in ui/UiTweens.h.
namespace tween {

// What a tween belongs to: an object or a component. A rectangle stands for its object.
struct Target {
  Target(const Tracked& thing) : ticket(thing.GetTicket()) {}
  Target(const RectTransform& rect);

  Ticket ticket;
};

enum class Axis { X, Y, Z };

// The forms with an axis leave the other axes to other tweens.
Tween MoveTo(SceneObject& object, Vec3 position, float seconds);
Tween MoveLocalTo(SceneObject& object, Vec3 position, float seconds);
Tween MoveLocalTo(SceneObject& object, Axis axis, float position, float seconds);
Tween MoveAnchoredTo(RectTransform& rect, Vec2 position, float seconds);
Tween MoveAnchoredTo(RectTransform& rect, Axis axis, float position, float seconds);

// The shortest way. FromEuler makes a rotation of angles.
Tween TurnTo(SceneObject& object, Quat rotation, float seconds);
Tween TurnLocalTo(SceneObject& object, Quat rotation, float seconds);
// About the object's own axes and by all of the degrees, so -315 is not 45. Adds to whatever else turns it.
Tween TurnBy(SceneObject& object, Vec3 degrees, float seconds);

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);

// Jolts the local position to and fro, ever less, and ends where it began. Each jolt strays from the opposite of the
// last by up to `randomDegrees`.
Tween Shake(SceneObject& object, Vec2 strength, float seconds, int joltsPerSecond = 10, float randomDegrees = 90);

// Hands each value on the way to `set`.
Tween Value(Target owner, float from, float to, float seconds, std::function<void(float)> set);

// What all the others are made of. `begin` runs when the delay ends and answers the step, which is given the eased
// progress. Neither runs once the target is gone, so both may hold it by reference.
using Step = std::function<void(float progress)>;
Tween Start(Target target, float seconds, std::function<Step()> begin);

// Any number or vector that can be read and written.
template <class T>
Tween Property(Target target, T to, float seconds, auto get, auto set) {
  return Start(target, seconds, [=]() -> Step {
    return [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
  });
}

void Kill(Target target);
void Kill(std::string_view id);
void Kill(Target target, std::string_view id);
void Complete(Target target);
void Complete(std::string_view id);
bool IsAnimating(Target target);
// The last frame in which a tween that plays once had a way still to go on the target that a person would see; 0 when
// there was none. Loops never come to rest, and a shake ends where it began, so neither counts.
int64_t LastFrameOnItsWay(Target target);

// For the frame loop.
void Advance(float seconds);

}  // namespace tween
}  // namespace engine
