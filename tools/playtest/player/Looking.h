#pragma once

#include <optional>

#include "engine/scene/Component.h"

// Turning the view, by drags. An item is a component that the gaze can rest on: a box, a rack layer, the sign.
namespace playtest {

// Degrees; the pitch is as far down as the head goes.
void Face(float yaw, float pitch = 0);
void LookAt(engine::Vec3 point);

bool IsGazingAt(const engine::Component& item);
// A point at which a head at `eye` could look to have the item under the gaze.
std::optional<engine::Vec3> AimPointOn(const engine::Component& item, engine::Vec3 eye);
// From where the player stands. False when the item cannot be seen from there.
bool TryGazeAt(engine::Handle<engine::Component> item);
void GazeAt(engine::Handle<engine::Component> item);

}  // namespace playtest
