#pragma once

#include <cstdint>
#include <string>

namespace GameTool {

int64_t GetCurrentUnixTimestamp();
std::string GetCurrentUnixTimestampString();
// 0 for a start in the future.
int GetElapsedTimeInSeconds(int64_t startTime);
// Whole local days from now to that time: -1 for yesterday. A time before the year 2000 is invalid and gives 0.
int GetDaysDifferenceSigned(int64_t unixTime, bool ignoreTimePart = true);

// "05:09", or "01:05:09" from an hour up.
std::string FormatCountDownTimeText(float seconds);

// -1, 0 or 1, as `a` is below, within `epsilon` of, or above `b`.
int CompareFloats(float a, float b, float epsilon = 0.00001f);

}  // namespace GameTool
