#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "tutorial/TutorialState.h"

// A new player, who does what the tutorial's hand and panels say, and otherwise tends the shop.
namespace playtest {

E_TutorialState TutorialStep();
// The pixel that the guide mask's hand points at, if it is shown.
std::optional<engine::Vec2> Fingertip();

// Ends as soon as the tutorial has reached that step or a later one.
void FollowTutorialUntil(E_TutorialState step);

}  // namespace playtest
