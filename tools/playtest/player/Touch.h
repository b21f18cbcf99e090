#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

// The scripted player's hands. Everything goes in as raw input, through the same hit testing as a finger's.
namespace playtest {

// A finger on the screen, from its making until it is lifted or goes out of scope. Each act takes one frame.
class Finger {
 public:
  explicit Finger(engine::Vec2 point);
  ~Finger() { Lift(); }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  engine::Vec2 Position() const { return position; }
  void MoveTo(engine::Vec2 point);
  void Lift();

 private:
  void Push(engine::input::PointerEvent::Phase phase);

  std::optional<int> id;
  engine::Vec2 position;
};

void TapAt(engine::Vec2 point);
void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
void PressKey(engine::input::Key key, float seconds = 0);

// A pixel at which a touch would reach this part of a screen now, if there is one.
std::optional<engine::Vec2> ReachablePoint(const engine::SceneObject& element);

// The active object of that name, or "name/below", anywhere under `root`; with no root, on any screen.
engine::Handle<engine::SceneObject> FindShown(std::string_view path,
                                              engine::Handle<engine::SceneObject> root = nullptr);

// These wait until the element is shown, stands still and can be reached, scrolling its list if need be.
engine::Vec2 Reach(engine::Handle<engine::SceneObject> element);
void Tap(engine::Handle<engine::SceneObject> element);
void Tap(std::string_view path, engine::Handle<engine::SceneObject> root = nullptr);
void Slide(engine::Slider& slider, float value);

}  // namespace playtest
