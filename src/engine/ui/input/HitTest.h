#pragma once

#include "engine/scene/Component.h"

// What lies under a point, in pixels from the bottom left. Real touches are routed by the same answers.
namespace engine::pointers {

// The topmost graphic that catches a touch there; under no graphic, what a PointerRaycaster sees in the world.
Handle<SceneObject> HitAt(Vec2 point);

// The topmost graphic that catches a touch there, if any. Where there is one, the point is that screen's alone.
Handle<SceneObject> ScreenHitAt(Vec2 point);
// What a PointerRaycaster sees in the world there, whatever screen lies over it.
Handle<SceneObject> WorldHitAt(Vec2 point);

// Every graphic that would catch it, topmost first.
std::vector<Handle<SceneObject>> AllHitsAt(Vec2 point);

}  // namespace engine::pointers
