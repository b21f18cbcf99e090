#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Vemlo {

// The SDK's own log. It is silent unless a marker file on the device switches it on.
class DebugLog {
 public:
  static void Log(std::string_view text, engine::log::Where where = engine::log::Where::current());

  // What a body or an answer looks like in a line of the log: its size and its first bytes, not all of it.
  static std::string Glimpse(std::string_view text);

  // On Android, looks for the marker file.
  static void TryOpenDebugMode();

  static inline bool LOG_MODE = false;
};

}  // namespace Vemlo
