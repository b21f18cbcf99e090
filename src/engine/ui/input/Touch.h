#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

// The nearest object, from `object` upwards, with an enabled handler of this kind.
template <class Handler>
Handle<SceneObject> NearestHandling(Handle<SceneObject> object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->ComponentView()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

// Calls each enabled handler of this kind on the object, which may be absent.
template <class Handler, class Call>
void ForEachHandler(Handle<SceneObject> object, Call call) {
  if (!object) return;
  for (const Handle<Component>& component : object->GetComponents<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) Guarded([&] { call(*handler); });
  }
}

// One finger, from landing to lifting, with the objects that hear it.
class Touch {
 public:
  Touch(int id, Vec2 position);

  int Id() const { return pointer.id; }
  // What it pressed when it landed, if anything hears presses there.
  Handle<SceneObject> Pressed() const { return pressed; }
  // It landed on a graphic that catches touches. Decided once, at landing, so that it still holds when the screen has
  // closed under the finger.
  bool LandedOnScreen() const { return onScreen; }

  void Land();
  // Only takes note, so that all the moves of a frame make one drag event.
  void MoveTo(Vec2 position) { pointer.position = position; }
  void DeliverMove();
  void Lift(bool mayClick);

 private:
  void TellPressed(void (PressHandler::*event)(const PointerData&)) const;
  void TellDragged(void (DragHandler::*event)(const PointerData&)) const;
  bool IsOverPressed() const;
  bool IsPastThreshold() const;
  void BeginDrag();
  void Exit();

  PointerData pointer;
  Vec2 delivered;  // The position at the last event.
  Handle<SceneObject> pressed;
  Handle<SceneObject> dragged;
  bool inside = true;  // Over the pressed object.
  bool onScreen = false;
};

}  // namespace engine
