/*
 * Writes records as JSON and reads saved texts back, turning failures into log messages and a
 * false result instead of letting the errors through. RecordReach collects the damaged parts of
 * one record, so that they are told together.
 */
#include "foundation/saves/SavedRecords.h"

#include <fmt/format.h>

#include "foundation/tools/Logging.h"

namespace GameTool {
namespace {

constexpr std::string_view logTitle = "GameTool【SaveData】";

}  // namespace

void RecordReach::Add(std::string_view member, std::string_view what, std::string_view taken) {
  pieces.push_back(fmt::format("{} holds {}, and is taken as {}", member, what, taken));
}

// One message for the whole record, in the form "key's a holds x, and is taken as y; its b holds
// ...".
void RecordReach::Tell() const {
  if (Found()) LogError(fmt::format("{}'s {}", key, fmt::join(pieces, "; its ")));
}

namespace detail {

bool SaveJson(std::string_view key, const std::function<std::string()>& write) {
  if (key.empty()) {
    LogWarning(logTitle, "Invalid saveKey or dataList is null.");
    return false;
  }
  try {
    // The text is built before the store is touched, so when write throws, the earlier value
    // stays.
    SetString(key, write());
  } catch (const engine::JsonError& error) {
    LogError(logTitle, fmt::format("Failed to serialize activity data for key '{}': {}", key, error.what()));
    return false;
  }
  Log(logTitle, fmt::format("Successfully saved activity data for key '{}'.", key));
  return true;
}

// An absent key is false without a message. A value that is not text, or that read refuses or
// throws on, is logged and then deleted, so the next reading finds it absent and does not report
// it again.
bool ReadText(std::string_view key, const std::function<bool(std::string_view)>& read) {
  const engine::store::Value* value = engine::store::Find(key);
  if (!value) return false;
  std::string why = ", which the game never saves there";
  try {
    const auto* text = std::get_if<std::string>(value);
    if (text && read(*text)) return true;
  } catch (const engine::Error& error) {
    why += fmt::format(": {}", error.what());
  }
  LogDamage(key, Describe(*value, engine::store::Kind::Text) + why, "absent");
  DeleteKey(key);
  return false;
}

}  // namespace detail
}  // namespace GameTool
