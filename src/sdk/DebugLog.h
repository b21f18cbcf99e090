#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Vemlo {

// The SDK's own log. It is silent unless a marker file on the device switches it on.
class DebugLog {
 public:
  // With every secret that the line carries masked (LogMask.h).
  static void Log(std::string_view text, engine::log::Where where = engine::log::Where::current());

  // What a body or an answer looks like in a line of the log: its size, and for JSON the first bytes of its shape, with
  // every text written as "…", since any of them may be a token. Other text shows its size alone. Empty while the log
  // is off, so that a line that is not written costs nothing.
  static std::string Glimpse(std::string_view text);

  // On Android, looks for the marker file.
  static void TryOpenDebugMode();

  static inline bool LOG_MODE = false;
};

}  // namespace Vemlo
