#include "sdk/DebugLog.h"

#include <fmt/format.h>

#include "engine/platform/Platform.h"
#include "engine/text/JsonValue.h"
#include "sdk/LogMask.h"

namespace Vemlo {
namespace {

constexpr size_t glimpsedBytes = 64;

// The storage's root, where a tester can put a file, is this far above the app's own folder.
constexpr int levelsToStorageRoot = 4;

// The value with each text written as "…": names and numbers stay, and the words that may be tokens go.
engine::JsonValue Shape(const engine::JsonValue& value) {
  if (const auto* text = value.If<std::string>()) return text->empty() ? value : "…";
  if (const auto* array = value.If<engine::JsonArray>()) {
    engine::JsonArray shape;
    for (const engine::JsonValue& element : *array) shape.push_back(Shape(element));
    return shape;
  }
  if (const auto* object = value.If<engine::JsonObject>()) {
    engine::JsonObject shape;
    for (const auto& [name, member] : *object) shape.Add(name, Shape(member));
    return shape;
  }
  return value;
}

bool HasMarker(const std::filesystem::path& folder) {
  std::error_code unreadable;
  return std::filesystem::exists(folder.string() + "/vemlosdk_debug.bin", unreadable);
}

}  // namespace

void DebugLog::Log(std::string_view text, engine::log::Where where) {
  if (LOG_MODE) engine::log::Info("[VEMLO_ENGINE] " + logmask::Masked(text), where);
}

std::string DebugLog::Glimpse(std::string_view text) {
  if (!LOG_MODE) return {};
  std::string shape;
  try {
    const engine::JsonValue json = engine::JsonValue::Parse(text);
    if (json.If<engine::JsonArray>() || json.If<engine::JsonObject>()) shape = Shape(json).ToJson();
  } catch (const engine::JsonError&) {
    // Not JSON, or cut short: its size alone.
  }
  if (shape.empty()) return fmt::format("({} bytes)", text.size());
  if (shape.size() <= glimpsedBytes) return fmt::format("({} bytes) {}", text.size(), shape);
  // Cut before a letter's continuation bytes, so that the line stays UTF-8.
  size_t end = glimpsedBytes;
  while (end > 0 && (static_cast<unsigned char>(shape[end]) & 0xC0) == 0x80) --end;
  return fmt::format("({} bytes) {}…", text.size(), shape.substr(0, end));
}

void DebugLog::TryOpenDebugMode() {
  if (!engine::platform::IsAndroid()) return;

  std::filesystem::path storageRoot = engine::platform::DataFolder();
  for (int level = 0; level < levelsToStorageRoot; ++level) storageRoot = storageRoot.parent_path();
  if (!HasMarker(storageRoot) && !HasMarker(engine::platform::DataFolder())) return;

  engine::log::Info("发现vemlosdk_debug.bin or vemlosdk_debug.txt 开启动态调试模式");
  LOG_MODE = true;
}

}  // namespace Vemlo
