#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

enum class LogLevel { Info, Warning, Error };

// The game's log. Information and warnings appear only while the debug-log switch is on, errors always.
namespace GameTool {

using engine::log::Where;

inline constexpr std::string_view debugLogShowKey = "DEBUG_LOG_SHOW_MODE";
inline constexpr std::string_view defaultTitleColor = "00CE91";

bool NeedDebugLogShow();
// Also saves it.
void SetNeedDebugLogShow(bool show);

// A colour is RRGGBB or RRGGBBAA.
std::string TitleFormat(std::string_view title, std::string_view color = defaultTitleColor);

void Log(std::string message, Where where = Where::current());
void LogWarning(std::string message, Where where = Where::current());
void LogError(std::string message, Where where = Where::current());
void LogError(const std::exception& error, Where where = Where::current());

void Log(std::string_view title, std::string_view message, std::string_view color = defaultTitleColor,
         Where where = Where::current());
void LogWarning(std::string_view title, std::string_view message, std::string_view color = defaultTitleColor,
                Where where = Where::current());
void LogError(std::string_view title, std::string_view message, std::string_view color = defaultTitleColor,
              Where where = Where::current());

// For classes that wrap their lines in one helper with a level.
void LogAt(LogLevel level, std::string_view title, std::string_view message, Where where = Where::current());

void LogDivider(int length = 50);

}  // namespace GameTool
