#pragma once

#include "engine/scene/Component.h"

// Fingers on the screen, through the real input and hit testing. Points are pixels; each call runs its frames.
namespace test {

// Lets what has just come onto the screen stand for as long as a person needs to see it, before touching it.
void WaitToBeSeen();

// The middle of a screen object.
engine::Vec2 PointOn(const engine::SceneObject& object);

void Press(engine::Vec2 point, int finger = 0);
void MoveFinger(engine::Vec2 point, int finger = 0);
void Release(engine::Vec2 point, int finger = 0);

void Tap(engine::Vec2 point);
void Tap(const engine::SceneObject& object);
// Presses, moves evenly over so many frames, and lets go while still moving.
void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 10);

}  // namespace test
