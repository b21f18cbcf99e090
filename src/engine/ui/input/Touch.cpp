/*
 * Carries one finger from Land through DeliverMove to Lift, telling the objects that were chosen
 * at landing. The pressed and the dragged object are looked up separately and may differ; then the
 * start of a drag ends the press. Which of them still listen is checked anew before each delivery
 * of moves.
 */
#include "engine/ui/input/Touch.h"

#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerRouter.h"
#include "engine/ui/input/Seeing.h"

namespace engine {
namespace {

void ForgetIfHidden(Handle<SceneObject>& object) {
  if (object && !object->IsActiveInHierarchy()) object = nullptr;
}

}  // namespace

Touch::Touch(int id, Vec2 position)
    : pointer{.id = id, .position = position, .pressPosition = position}, delivered(position) {}

void Touch::Land() {
  const auto screenHit = pointers::ScreenHitAt(pointer.position);
  onScreen = screenHit != nullptr;
  const auto hit = onScreen ? screenHit : pointers::WorldHitAt(pointer.position);
  // A control that has not been seen hears nothing, and the touch is still the screen's alone.
  const auto seen = [this](Handle<SceneObject> control) {
    return control && (!onScreen || pointers::HasBeenSeenByThisFramesTouch(*control)) ? control : nullptr;
  };
  pressed = seen(NearestHandling<PressHandler>(hit));
  dragged = seen(NearestHandling<DragHandler>(hit));
  TellPressed(&PressHandler::OnPointerDown);
  TellDragged(&DragHandler::OnPrepareDrag);
}

void Touch::DeliverMove() {
  ForgetIfHidden(pressed);
  ForgetIfHidden(dragged);
  // A finger at rest makes no events, even when something moves in or out beneath it.
  if (pointer.position == delivered) return;
  // Measures from the last delivery, not the last raw move: 10 to 14 to 20 within one frame gives
  // a delta of 10.
  pointer.delta = pointer.position - std::exchange(delivered, pointer.position);

  if (dragged && !pointer.dragging && IsPastThreshold()) BeginDrag();
  if (pointer.dragging) TellDragged(&DragHandler::OnDrag);
  // Coming back over the object tells no handler, but it arms Exit for the next time the finger
  // leaves.
  if (IsOverPressed()) {
    inside = true;
  } else {
    Exit();
  }
}

void Touch::Lift(bool mayClick) {
  // The last move goes out first: it may start a drag that takes the press away, and then there is
  // no click.
  DeliverMove();
  // Decided before OnPointerUp, whose handlers may move or close what lies under the finger.
  const bool clicks = mayClick && IsOverPressed();
  TellPressed(&PressHandler::OnPointerUp);
  if (clicks) TellPressed(&PressHandler::OnPointerClick);
  if (pointer.dragging) TellDragged(&DragHandler::OnEndDrag);
  Exit();
}

void Touch::TellPressed(void (PressHandler::*event)(const PointerData&)) const {
  ForEachHandler<PressHandler>(pressed, [&](PressHandler& handler) { (handler.*event)(pointer); });
}

void Touch::TellDragged(void (DragHandler::*event)(const PointerData&)) const {
  ForEachHandler<DragHandler>(dragged, [&](DragHandler& handler) { (handler.*event)(pointer); });
}

bool Touch::IsOverPressed() const {
  return pressed && NearestHandling<PressHandler>(pointers::HitAt(pointer.position)) == pressed;
}

bool Touch::IsPastThreshold() const {
  bool past = glm::distance(pointer.position, pointer.pressPosition) > pointers::DragThreshold();
  // One handler that refuses the threshold is enough to start the drag at once for all on the
  // object.
  ForEachHandler<DragHandler>(dragged, [&](const DragHandler& handler) { past |= !handler.UsesDragThreshold(); });
  return past;
}

void Touch::BeginDrag() {
  pointer.dragging = true;
  TellDragged(&DragHandler::OnBeginDrag);
  // An object that hears both keeps its press through the drag and can still be clicked at the
  // end.
  if (pressed == dragged) return;
  TellPressed(&PressHandler::OnPointerUp);
  // Must come before the press is cleared, since the exit is told to that object.
  Exit();
  pressed = nullptr;
}

void Touch::Exit() {
  // Swapping the flag first keeps a second call, as from Lift after the finger slid off, from
  // telling the exit twice.
  if (std::exchange(inside, false)) TellPressed(&PressHandler::OnPointerExit);
}

}  // namespace engine
