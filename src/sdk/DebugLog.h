#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace Vemlo {

// The SDK's own log. It is silent unless a marker file on the device switches it on.
class DebugLog {
 public:
  static void Log(std::string_view text, engine::log::Where where = engine::log::Where::current());

  // On Android, looks for the marker file.
  static void TryOpenDebugMode();

  static inline bool LOG_MODE = false;
};

}  // namespace Vemlo
