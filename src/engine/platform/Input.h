#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

// Raw input. Whatever is pushed, by the window, a test or the scripted player, shows from the next frame on.
namespace engine::input {

// A finger, or the mouse while its left button is down. A frame has at most one Move in a row for each pointer.
struct PointerEvent {
  enum class Phase { Down, Move, Up, Cancel };

  int id = 0;
  Phase phase = Phase::Down;
  Vec2 position;  // Pixels from the bottom left.
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;  // Positive y is away from the player.
};

// By their place on the keyboard. Other stands for all the rest.
enum class Key { W, A, S, D, Left, Right, Up, Down, Escape, Enter, Backspace, Delete, Other };

std::span<const PointerEvent> PointerEvents();
std::span<const WheelEvent> WheelEvents();
// UTF-8.
const std::string& TypedText();

bool IsHeld(Key key);
// In this frame; a held key repeats.
bool WasPressed(Key key);

// The pointers that are down.
int TouchCount();
// A pointer or key is down, or the mouse moved: the player is not idle.
bool IsPlayerActive();

void PushPointer(PointerEvent event);
void PushWheel(WheelEvent event);
void PushKey(Key key, bool down);
void PushText(const std::string& text);
// Any other sign of life, such as the mouse moving with no button down.
void PushActivity();
// The window lost the player's attention: nothing stays down.
void ReleaseAll();

// For the frame loop.
void BeginFrame();

}  // namespace engine::input
