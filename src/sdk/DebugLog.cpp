#include "sdk/DebugLog.h"

#include <fmt/format.h>

#include "engine/platform/Platform.h"

namespace Vemlo {
namespace {

constexpr size_t glimpsedBytes = 64;

// The storage's root, where a tester can put a file, is this far above the app's own folder.
constexpr int levelsToStorageRoot = 4;

bool HasMarker(const std::filesystem::path& folder) {
  std::error_code unreadable;
  return std::filesystem::exists(folder.string() + "/vemlosdk_debug.bin", unreadable);
}

}  // namespace

void DebugLog::Log(std::string_view text, engine::log::Where where) {
  if (LOG_MODE) engine::log::Info(std::string("[VEMLO_ENGINE] ").append(text), where);
}

std::string DebugLog::Glimpse(std::string_view text) {
  if (text.size() <= glimpsedBytes) return fmt::format("({} bytes) {}", text.size(), text);
  // Cut before a letter's continuation bytes, so that the line stays UTF-8.
  size_t end = glimpsedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("({} bytes) {}…", text.size(), text.substr(0, end));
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
