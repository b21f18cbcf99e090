#include "foundation/saves/SavedValues.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/text/Parse.h"

namespace GameTool {
namespace {

template <class Number>
Number GetWithin(std::string_view key, Number fallback, Reach<Number> reach, Number (*get)(std::string_view, Number),
                 void (*set)(std::string_view, Number)) {
  const Number saved = get(key, fallback);
  if (reach.Holds(saved)) return saved;
  engine::log::Error(fmt::format("{} holds {}, which no play reaches, and is taken as {}", key, saved, fallback));
  set(key, fallback);
  return fallback;
}

}  // namespace

int GetIntWithin(std::string_view key, int fallback, Reach<int> reach) {
  return GetWithin<int>(key, fallback, reach, engine::store::GetInt, engine::store::SetInt);
}

float GetFloatWithin(std::string_view key, float fallback, Reach<float> reach) {
  return GetWithin<float>(key, fallback, reach, engine::store::GetFloat, engine::store::SetFloat);
}

bool CheckIntKey(std::string_view key, int& value) {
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

std::optional<int64_t> GetTimeStamp(std::string_view key) {
  const std::optional<int64_t> stamp = engine::ParseInt64(GetString(key));
  if (!stamp || IsReachableTime(*stamp)) return stamp;
  engine::log::Error(fmt::format("{} holds {}, which no clock shows, and is taken as absent", key, *stamp));
  return std::nullopt;
}

bool GetBool(std::string_view key) {
  if (key.empty()) {
    engine::log::Warning("Invalid key provided for CheckBoolKey.");
    return false;
  }
  const std::optional<bool> value = engine::ParseBool(GetString(key));
  if (!value && HasKey(key)) SetBool(key, false);
  return value.value_or(false);
}

}  // namespace GameTool
