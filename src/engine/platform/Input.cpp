/*
 * Gathers input as it arrives and releases it one frame at a time. The Push functions write to
 * `coming` and `comingHeld`; BeginFrame moves these into `current` and `held`, the only state that
 * the queries read. Answers therefore stay the same within a frame, and a key tapped between two
 * frames counts as pressed though not as held.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <utility>
#include <vector>

namespace engine::input {
namespace {

using Phase = PointerEvent::Phase;
using Keys = std::bitset<static_cast<size_t>(Key::Other) + 1>;

struct Happenings {
  std::vector<PointerEvent> pointers;
  std::vector<WheelEvent> wheel;
  std::string text;
  Keys pressed;
  bool activity = false;
};

struct Held {
  std::map<int, Vec2> pointers;
  Keys keys;
};

Happenings coming, current;
Held comingHeld, held;

}  // namespace

// The span points into `current`, so it is good only until the next BeginFrame.
std::span<const PointerEvent> PointerEvents() { return current.pointers; }
std::span<const WheelEvent> WheelEvents() { return current.wheel; }
const std::string& TypedText() { return current.text; }
bool IsHeld(Key key) { return held.keys[static_cast<size_t>(key)]; }
bool WasPressed(Key key) { return current.pressed[static_cast<size_t>(key)]; }
int TouchCount() { return static_cast<int>(held.pointers.size()); }
bool IsPlayerActive() { return current.activity || TouchCount() > 0 || held.keys.any(); }

void PushPointer(PointerEvent event) {
  PushActivity();
  // Only Down starts a pointer. Later events of one that was released or cancelled are dropped,
  // though they count as activity.
  if (event.phase != Phase::Down && !comingHeld.pointers.contains(event.id)) return;
  if (event.phase == Phase::Up || event.phase == Phase::Cancel) {
    comingHeld.pointers.erase(event.id);
  } else {
    comingHeld.pointers[event.id] = event.position;
  }

  const auto last = std::find_if(coming.pointers.rbegin(), coming.pointers.rend(),
                                 [&](const PointerEvent& earlier) { return earlier.id == event.id; });
  // Successive moves of one pointer merge into the latest: Down, Move, Move, Up leaves three
  // events.
  if (event.phase == Phase::Move && last != coming.pointers.rend() && last->phase == Phase::Move) {
    *last = event;
  } else {
    coming.pointers.push_back(event);
  }
}

void PushWheel(WheelEvent event) {
  PushActivity();
  coming.wheel.push_back(event);
}

void PushKey(Key key, bool down) {
  PushActivity();
  comingHeld.keys[static_cast<size_t>(key)] = down;
  if (down) coming.pressed[static_cast<size_t>(key)] = true;
}

void PushText(const std::string& text) { coming.text += text; }

void PushActivity() { coming.activity = true; }

void ReleaseAll() {
  // Loops over a copy, because each Cancel erases its pointer from the original map.
  for (const auto& [id, position] : std::map(comingHeld.pointers)) PushPointer({id, Phase::Cancel, position});
  comingHeld.keys.reset();
}

void BeginFrame() {
  current = std::exchange(coming, {});
  // Copied, not moved: what is held stays so until its release arrives.
  held = comingHeld;
}

}  // namespace engine::input
