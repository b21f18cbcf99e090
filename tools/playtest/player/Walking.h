#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

// Getting about by the joystick, along the paths that the shop's people take.
namespace playtest {

// To the nearest place where one can stand, without turning the view. False when something bars the way for good.
bool TryWalkTo(engine::Vec3 point);
void WalkTo(engine::Vec3 point);

enum class Where {
  AnySpot,
  AnotherSpot,  // Not where the player stands: from there, the gaze did not stay on the item.
};
// Walks to a spot a few steps from the item (see Looking.h), unless this is one, and ends with it under the gaze.
bool TryGoTo(engine::Handle<engine::Component> item, Where where = Where::AnySpot);
void GoTo(engine::Handle<engine::Component> item, Where where = Where::AnySpot);
// Carries off a loose rack that stands before the item or on the way there, putting down the box in hand meanwhile and
// taking it up again if it can. False when none is in the way, or the player is not one to do it.
bool ClearTheWayTo(const engine::Component& item);
// Goes to it and taps the function button.
void Use(engine::Handle<engine::Component> item);
// Uses it until `done` comes within `seconds` of a tap, as `what` is waited for. A screen that opens by itself may take
// the tap, or someone walk through the gaze as it lands; a tap that nothing came over and that did nothing is a game
// that refused what a sound one never refuses.
void UseUntil(engine::Handle<engine::Component> item, std::string_view what, const std::function<bool()>& done,
              float seconds);

}  // namespace playtest
