#include "foundation/saves/SavedValues.h"

#include "engine/core/Log.h"
#include "engine/text/Parse.h"

namespace GameTool {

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
