/*
 * Reads single values from the store and repairs what does not fit: a number of the wrong kind or
 * beyond its reach is logged, and the fallback is both saved and returned. The integer and float
 * readers share GetWithin, and GetBool repairs in the same way towards false. A time stamp goes
 * through ReadSaved instead, so a bad one is deleted rather than replaced.
 */
#include "foundation/saves/SavedValues.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/text/Parse.h"
#include "foundation/saves/SavedRecords.h"

namespace GameTool {
namespace {

namespace store = engine::store;

// `Saved` is the kind as the store holds it, in all its width.
template <class Saved, class Number>
Number GetWithin(std::string_view key, Number fallback, Reach<Number> reach, void (*set)(std::string_view, Number)) {
  // This points into the store, so the damage must be described before `set` writes over the
  // value.
  const store::Value* value = store::Find(key);
  if (!value) return fallback;
  // Null when the store holds another kind, such as text under an integer key. Both sorts of
  // damage then take the same path and differ only in wording.
  const Saved* saved = std::get_if<Saved>(value);
  // Checked at full width, before the cast: a stored 4294967297 would become 1 as an int and pass
  // a reach of 0 to 10. A NaN fails both comparisons and is refused too.
  if (saved && reach.Holds(*saved)) return static_cast<Number>(*saved);
  const store::Kind kind = std::is_integral_v<Number> ? store::Kind::Int : store::Kind::Float;
  LogDamage(key, Describe(*value, kind) + (saved ? ", which no play reaches" : ", which the game never saves there"),
            fmt::format("{}", fallback));
  set(key, fallback);
  return fallback;
}

}  // namespace

int GetIntWithin(std::string_view key, int fallback, Reach<int> reach) {
  return GetWithin<int64_t>(key, fallback, reach, store::SetInt);
}

float GetFloatWithin(std::string_view key, float fallback, Reach<float> reach) {
  return GetWithin<double>(key, fallback, reach, store::SetFloat);
}

void LogDamage(std::string_view key, std::string_view what, std::string_view taken) {
  engine::log::Error(fmt::format("{} holds {}, and is taken as {}", key, what, taken));
}

std::string Describe(const store::Value& value, store::Kind expected) {
  if (const auto* number = std::get_if<int64_t>(&value)) {
    return expected == store::Kind::Int ? fmt::format("{}", *number) : fmt::format("the whole number {}", *number);
  }
  if (const auto* number = std::get_if<double>(&value)) {
    return expected == store::Kind::Float ? fmt::format("{}", *number) : fmt::format("the real number {}", *number);
  }
  // What is neither number is taken for text; std::get throws for any other kind.
  return fmt::format("the text \"{}\"", std::get<std::string>(value));
}

bool CheckIntKey(std::string_view key, int& value) {
  // The old value serves as the fallback, so an absent key hands it back; GetInt's own default
  // would put -1 there.
  value = GetInt(key, value);
  return HasKey(key);
}

bool CheckFloatKey(std::string_view key, float& value) {
  value = GetFloat(key, value);
  return HasKey(key);
}

bool CheckStringKey(std::string_view key, std::string& value) {
  value = GetString(key, value);
  return HasKey(key);
}

bool IsReachableTime(int64_t unixSeconds) { return Reach<int64_t>{946'684'800, 32'503'680'000}.Holds(unixSeconds); }

// The upper end is the clock at the moment of the call, so ask anew rather than keep the result.
Reach<int64_t> ShownTimes() { return {946'684'800, engine::wallclock::UnixSeconds()}; }

std::optional<int64_t> GetTimeStamp(std::string_view key) {
  return ReadSaved<int64_t>(key, [](std::string_view text) {
    const std::optional<int64_t> stamp = engine::ParseInt64(text);
    // ReadSaved takes the throw as damage, just as it takes the none from text that is not a
    // number.
    if (stamp && !IsReachableTime(*stamp)) throw engine::Error("no clock shows that time");
    return stamp;
  });
}

bool GetBool(std::string_view key) {
  if (key.empty()) {
    engine::log::Warning("Invalid key provided for CheckBoolKey.");
    return false;
  }
  const store::Value* saved = store::Find(key);
  const auto* text = saved ? std::get_if<std::string>(saved) : nullptr;
  // Only text is parsed, so an integer 1 under the key counts as damage, not as true.
  const std::optional<bool> value = text ? engine::ParseBool(*text) : std::nullopt;
  // An absent key also has no value, but it is neither logged nor written.
  if (saved && !value) {
    LogDamage(key, Describe(*saved, store::Kind::Text) + ", which the game never saves there", BoolText(false));
    SetBool(key, false);
  }
  return value.value_or(false);
}

}  // namespace GameTool
