/*
 * Feeds each frame's pointer events to one Touch per finger, then delivers the gathered moves,
 * then the wheel. Touches live on between frames, while the list of presses is started anew by
 * each Route.
 */
#include "engine/ui/input/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Seeing.h"
#include "engine/ui/input/Touch.h"

namespace engine::pointers {
namespace {

// Of the screen's height. A tapping finger rolls a little, and that must stay a tap.
constexpr float dragThresholdShare = 0.015f;

std::vector<Touch> touches;
std::vector<Press> presses;

void Deliver(const input::PointerEvent& event) {
  using Phase = input::PointerEvent::Phase;
  if (const auto touch = std::ranges::find(touches, event.id, &Touch::Id); touch != touches.end()) {
    // An Up also carries a position, which Lift needs to judge where the finger ended.
    if (event.phase == Phase::Move || event.phase == Phase::Up) touch->MoveTo(event.position);
    if (event.phase == Phase::Move) return;
    // A second Down means that the Up was lost.
    touch->Lift(event.phase == Phase::Up);
    // Erased before a new landing is added, so an id is held by one touch at a time. A Move or Up
    // with an unknown id does nothing.
    touches.erase(touch);
  }
  if (event.phase != Phase::Down) return;
  Touch& landed = touches.emplace_back(event.id, event.position);
  landed.Land();
  presses.push_back({event.id, event.position, landed.Pressed(), landed.LandedOnScreen()});
}

}  // namespace

void Route() {
  presses.clear();
  for (const input::PointerEvent& event : input::PointerEvents()) Deliver(event);
  // Runs after all events are in, so several moves of a finger in one frame become a single step.
  for (Touch& touch : touches) touch.DeliverMove();
  for (const input::WheelEvent& wheel : input::WheelEvents()) {
    const auto list = NearestHandling<ScrollHandler>(HitAt(wheel.position));
    if (!list || !HasBeenSeenByThisFramesTouch(*list)) continue;
    // Both axes of the wheel fold into one number: notches of (0, 2) scroll by 2, and (1, 0) by
    // -1.
    ForEachHandler<ScrollHandler>(list,
                                  [&](ScrollHandler& handler) { handler.OnScroll(wheel.notches.y - wheel.notches.x); });
  }
}

std::span<const Press> Presses() { return presses; }

// On a screen 2000 pixels high this is 30 pixels.
float DragThreshold() { return dragThresholdShare * static_cast<float>(platform::ScreenSize().y); }

}  // namespace engine::pointers
