#pragma once

#include "engine/scene/Component.h"

// What lies under a point, in pixels from the bottom left. Real touches are routed by the same answers.
namespace engine::pointers {

// The topmost graphic that catches a touch there; under no graphic, what a PointerRaycaster sees in the world.
Handle<SceneObject> HitAt(Vec2 point);

// Every graphic that would catch it, topmost first.
std::vector<Handle<SceneObject>> AllHitsAt(Vec2 point);

// The object that would be pressed: the hit or its nearest ancestor with a PressHandler.
Handle<SceneObject> PressedAt(Vec2 point);

}  // namespace engine::pointers
