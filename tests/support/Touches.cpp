/*
 * Turns gestures into pointer events for the engine's input queue. Everything goes through Send,
 * which runs one frame per event, so a tap takes two frames.
 */
#include "support/Touches.h"

#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/input/Seeing.h"
#include "engine/ui/layout/Layout.h"
#include "support/Frames.h"

namespace test {
namespace {

using engine::Vec2;
using Phase = engine::input::PointerEvent::Phase;

void Send(Phase phase, Vec2 point, int finger) {
  engine::input::PushPointer({finger, phase, point});
  RunFrames();
}

}  // namespace

// The extra tenth of a second keeps rounding to frames from ending the wait too early.
void WaitToBeSeen() { RunSeconds(static_cast<float>(engine::pointers::seeingSeconds) + 0.1f); }

Vec2 PointOn(const engine::SceneObject& object) {
  // Pending layout would otherwise leave the centre out of date.
  engine::layout::Settle();
  return object.GetRect()->WorldCenter();
}

void Press(Vec2 point, int finger) { Send(Phase::Down, point, finger); }
void MoveFinger(Vec2 point, int finger) { Send(Phase::Move, point, finger); }
void Release(Vec2 point, int finger) { Send(Phase::Up, point, finger); }

void Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void Tap(const engine::SceneObject& object) { Tap(PointOn(object)); }

void Swipe(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // From 0 to 100 in 10 frames, the finger stops at 10, 20 and so on up to 100.
  for (int i = 1; i <= frames; ++i) MoveFinger(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Release(to);
}

}  // namespace test
