/*
 * Turns the player's view by dragging a simulated finger across the look area, and finds where to
 * look so that an item comes under the gaze. Face is the closed loop at the bottom: it measures
 * the head's angles, makes one drag for what is left, waits and measures again. LookAt turns a
 * point into angles for Face, and TryGazeAt picks that point with AimPointOn, then confirms the
 * gaze by what the game itself reports. The calls run frames, so items may move or vanish while
 * they work.
 */
#include "playtest/player/Looking.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerRouter.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "shopfloor/items/ISensedByplayer.h"
#include "shopfloor/player/LookWhatLook.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/player/PMoveAndView.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float closeEnoughDegrees = 0.1f;
constexpr float settleSeconds = 0.1f;
constexpr int mostStrokes = 40;
constexpr float longestStroke = 0.3f;  // Of the screen.

// Pitch and yaw, each within -180 to 180.
Vec2 AnglesOf(Quat rotation) {
  const Vec3 euler = ToEuler(rotation);
  return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y)};
}

void Stroke(Vec2 pixels) {
  // The drag starts at mid-screen, and is skipped when the look area is not what a touch there
  // would hit; Face then measures again and spends another stroke.
  const Vec2 screen = platform::ScreenSize();
  const Vec2 start = screen / 2.0f;
  if (pointers::HitAt(start) != ObjectOf(Control::LookArea)) return;
  Finger finger(start);
  // A short stroke swings out first, or it would be a tap on whatever billboard is behind it.
  const float tapRadius = pointers::DragThreshold();
  if (glm::length(pixels) <= 2 * tapRadius) finger.MoveTo(start + Vec2(2 * tapRadius, 0));
  // Measured from the start, so the swing above leaves the end point unchanged. On a 1280 by 720
  // screen a stroke is cut to 384 by 216 pixels, and Face's next strokes make up the rest.
  finger.MoveTo(start + glm::clamp(pixels, -screen * longestStroke, screen * longestStroke));
}

}  // namespace

void Face(float yaw, float pitch) {
  pitch = glm::clamp(pitch, -PMoveAndView::steepestPitch, PMoveAndView::steepestPitch);
  for (int stroke = 0;; ++stroke) {
    WaitForControls();
    const Vec2 now = AnglesOf(Legs().Head().Rotation());
    const Vec2 turn(DeltaAngle(now.y, yaw), now.x - pitch);
    // Tested before the stroke limit, so a view that the fortieth stroke brought into place still
    // counts.
    if (glm::length(turn) < closeEnoughDegrees) return;
    Expect(stroke < mostStrokes, "drags to turn the view");

    const float scale = ObjectOf(Control::LookArea).GetComponentInParent<Canvas>()->ScaleFactor();
    // Degrees to pixels: divides out the pitch share and the sensitivity, and multiplies by the
    // canvas scale.
    Stroke(turn / Vec2(1, PMoveAndView::pitchShare) * (scale / Player().Sensitivity()));
    Wait(settleSeconds);
  }
}

void LookAt(Vec3 point) {
  const Vec2 angles = AnglesOf(LookRotation(point - Legs().Head().Position()));
  Face(angles.y, angles.x);
}

bool IsGazingAt(const Component& item) { return Player().OnLook().As<Component>() == item; }

std::optional<Vec3> AimPointOn(const Component& item, Vec3 eye) {
  // The middle of a collider, then towards its faces, as parts of its size.
  constexpr std::array<Vec3, 7> offsets = {
      {{0, 0, 0}, {0, 0.4f, 0}, {0.35f, 0, 0}, {-0.35f, 0, 0}, {0, 0, 0.35f}, {0, 0, -0.35f}, {0, -0.4f, 0}}};
  for (const auto& collider : item.Object().GetComponentsInChildren<Collider>()) {
    if (!collider->IsEnabled()) continue;
    const Bounds bounds = collider->WorldBounds();
    for (const Vec3& offset : offsets) {
      const Vec3 point = bounds.Center() + bounds.Size() * offset;
      // Face clamps the pitch, so a steeper point could never be reached.
      if (std::abs(AnglesOf(LookRotation(point - eye)).x) > PMoveAndView::steepestPitch) continue;
      if (LookWhatLook::FindOn({eye, Normalized(point - eye)}).As<Component>() == item) return point;
    }
  }
  return std::nullopt;
}

bool TryGazeAt(Handle<Component> item) {
  constexpr int tries = 3;  // It may be moving.
  // The handle is tested on each round because turning runs frames in which the item may go.
  for (int i = 0; i < tries && item; ++i) {
    const std::optional<Vec3> point = AimPointOn(*item, Legs().Head().Position());
    if (!point) return false;
    LookAt(*point);
    if (WaitFor([&] { return item && IsGazingAt(*item); }, settleSeconds)) return true;
  }
  return false;
}

void GazeAt(Handle<Component> item) {
  // Taken first, since the item may be gone when the message is built.
  const std::string path = item->Object().Path();
  Expect(TryGazeAt(item), path + " under the gaze");
}

}  // namespace playtest
