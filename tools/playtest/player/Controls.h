#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

class PBehaviour;
class PMoveAndView;

// The scripted player's thumbs on the controls of the shop floor.
namespace playtest {

PBehaviour& Player();
PMoveAndView& Legs();

enum class Control { Joystick, LookArea, Function, Jump, BoxSwitch, Shop, Place, TurnLeft, TurnRight, CancelPlace };

// Shown or not.
engine::SceneObject& ObjectOf(Control control);
bool IsShown(Control control);

// The player may move, and no screen covers the controls.
bool HasControls();
// Everything that walks or looks begins with this, and does it again when it is interrupted.
void WaitForControls();
// Runs again and again during that wait, and while a popup covers or hides what is to be tapped. A scenario sets it to
// deal with the screens that open by themselves.
inline std::function<void()> whileControlsAreAway;
// Runs it once, unless it is running already: what it taps may itself be in the way for a moment.
void DealWithWhatIsInTheWay();

// Waits until the control is shown.
void Tap(Control control);
// Keeps a finger on the function button.
void HoldFunctionUntil(std::string_view what, const std::function<bool()>& condition, float mostSeconds = 15);
void LongPressFunction();

}  // namespace playtest
