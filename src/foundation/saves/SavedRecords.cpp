#include "foundation/saves/SavedRecords.h"

#include <fmt/format.h>

#include "foundation/saves/SavedValues.h"
#include "foundation/tools/Logging.h"

namespace GameTool::detail {
namespace {

constexpr std::string_view logTitle = "GameTool【SaveData】";

}  // namespace

bool SaveJson(std::string_view key, const std::function<std::string()>& write) {
  if (key.empty()) {
    LogWarning(logTitle, "Invalid saveKey or dataList is null.");
    return false;
  }
  try {
    SetString(key, write());
  } catch (const engine::JsonError& error) {
    LogError(logTitle, fmt::format("Failed to serialize activity data for key '{}': {}", key, error.what()));
    return false;
  }
  Log(logTitle, fmt::format("Successfully saved activity data for key '{}'.", key));
  return true;
}

void LoadJson(std::string_view key, const std::function<void(std::string_view)>& read) {
  try {
    if (const std::string json = GetString(key); !json.empty()) read(json);
  } catch (const engine::JsonError& error) {
    LogError(logTitle, fmt::format("Failed to deserialize data for key '{}': {}", key, error.what()));
  }
}

}  // namespace GameTool::detail
