#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/Store.h"

// The game's view of the store. There is nothing to flush: the end of each frame saves what changed in it.
// Whole records are in SavedRecords.h.
namespace GameTool {

inline bool HasKey(std::string_view key) { return engine::store::Has(key); }

inline int GetInt(std::string_view key, int fallback = -1) { return engine::store::GetInt(key, fallback); }
inline float GetFloat(std::string_view key, float fallback = -1) { return engine::store::GetFloat(key, fallback); }
using engine::store::GetString;

// Each says whether the key exists, and leaves `value` alone when it does not.
bool CheckIntKey(std::string_view key, int& value);
bool CheckFloatKey(std::string_view key, float& value);
bool CheckStringKey(std::string_view key, std::string& value);

// The numbers that play can reach for one saved key, both ends included. A stored number beyond them is damage.
template <class Number>
struct Reach {
  Number least, most;
  // Asked of the number as it was saved, before it is cut to fit a Number. Never a NaN.
  template <class Saved>
  bool Holds(Saved value) const {
    return value >= least && value <= most;
  }
  // Where a sum stops, so that the save never holds what its reader would refuse.
  Number Clamp(Number value) const { return std::clamp(value, least, most); }
};

// The stored number, or `fallback` when the key is absent. A number that no play reaches, or a value of another kind
// than the game writes there, is logged as damage, and `fallback` takes its place in the save as well as in the answer.
int GetIntWithin(std::string_view key, int fallback, Reach<int> reach);
float GetFloatWithin(std::string_view key, float fallback, Reach<float> reach);
// Logs the damage of a saved value in the words of the readers above: "KEY holds WHAT, and is taken as TAKEN".
void LogDamage(std::string_view key, std::string_view what, std::string_view taken);
// What a saved value is, for a line about damage: the number itself, or its kind and text when it is of another kind
// than `expected`.
std::string Describe(const engine::store::Value& value, engine::store::Kind expected);

// From the year 2000 to the year 3000: far enough that no clock leaves it, near enough that no sum with it overflows.
bool IsReachableTime(int64_t unixSeconds);
// From the year 2000 to now: the times that a clock of the game can have shown, so that no time from before the game
// or from the future counts towards a reward.
Reach<int64_t> ShownTimes();
// A Unix time in seconds, saved as text. None when absent; anything else than a reachable time is logged as damage,
// deleted, and is none too. A time ahead of the clock is kept: the player may have set the clock back.
std::optional<int64_t> GetTimeStamp(std::string_view key);

using engine::store::SetFloat;
using engine::store::SetInt;
using engine::store::SetString;

// How every save writes a boolean.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }
inline void SetBool(std::string_view key, bool value) { SetString(key, BoolText(value)); }
// False when absent. An unreadable value is repaired to false.
bool GetBool(std::string_view key);

inline void DeleteKey(std::string_view key) { engine::store::Delete(key); }
using engine::store::DeleteAll;

}  // namespace GameTool
