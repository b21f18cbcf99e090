/*
 * Turns clock times and spans into the numbers and texts that the game shows. Out-of-range input
 * is limited before it is narrowed to a smaller type, so results stay within range instead of
 * overflowing.
 */
#include "foundation/tools/TimeAndNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/WallClock.h"
#include "engine/text/Format.h"

using namespace engine;

namespace GameTool {
namespace {

constexpr int64_t minTimeStamp = 946'684'800;  // 2000-01-01 00:00 UTC
constexpr int64_t longestSpan = std::numeric_limits<int>::max();

}  // namespace

int64_t GetCurrentUnixTimestamp() { return wallclock::UnixSeconds(); }

std::string GetCurrentUnixTimestampString() { return std::to_string(GetCurrentUnixTimestamp()); }

int GetElapsedTimeInSeconds(int64_t startTime) {
  const int64_t now = GetCurrentUnixTimestamp();
  // The clamp keeps the difference between 0 and the largest int, so the cast cannot overflow: a
  // start 5 seconds ahead gives 0, one 3,000,000,000 seconds back gives 2147483647.
  return static_cast<int>(now - std::clamp(startTime, now - longestSpan, now));
}

int GetDaysDifferenceSigned(int64_t unixTime, bool ignoreTimePart) {
  if (unixTime < minTimeStamp) return 0;
  const DateTime then = wallclock::ToLocal(unixTime);
  const DateTime now = wallclock::LocalNow();
  // Counts calendar days: at 00:10, a time at 23:50 the evening before is -1. The division below
  // cuts towards zero and gives 0 for those 20 minutes.
  if (ignoreTimePart) return then.DayNumber() - now.DayNumber();
  return static_cast<int>((then.Seconds() - now.Seconds()) / secondsPerDay);
}

std::string FormatCountDownTimeText(float seconds) {
  // Fractions are cut, so 59.9 shows as 00:59. A NaN fails the comparison and becomes 0, and the
  // limit comes before the cast, which is undefined for a float too large for the integer.
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::min<double>(seconds, longestSpan)) : 0;
  const int64_t hours = whole / secondsPerHour;
  const int64_t minutes = whole % secondsPerHour / secondsPerMinute;
  if (hours == 0) return Format("{0:D2}:{1:D2}", minutes, whole % secondsPerMinute);
  // Hours do not roll over into days: 90000 seconds give 25:00:00.
  return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, whole % secondsPerMinute);
}

int CompareFloats(float a, float b, float epsilon) {
  // A difference of exactly `epsilon` is not equal. Near 1000, neighbouring floats lie further
  // apart than the default, so only identical values give 0 there.
  if (std::abs(a - b) < epsilon) return 0;
  return a > b ? 1 : -1;
}

}  // namespace GameTool
