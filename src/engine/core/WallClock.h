#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 60 * secondsPerMinute;
inline constexpr int secondsPerDay = 24 * secondsPerHour;

// What a calendar and a clock on the wall show. It knows nothing of time zones: every day has 24 hours.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Seconds are counted from 1970-01-01 00:00 on the same calendar. Years are kept within 1 to 9999.
  static DateTime FromSeconds(int64_t seconds);
  int64_t Seconds() const;
  // The difference of two is the number of midnights between them.
  int DayNumber() const;

  DateTime Date() const { return {year, month, day}; }
  DateTime AddSeconds(int64_t seconds) const { return FromSeconds(Seconds() + seconds); }
  DateTime AddDays(int64_t days) const { return AddSeconds(days * secondsPerDay); }

  // Patterns are strftime's, such as "%Y-%m-%d %H:%M:%S". The whole text must match and name a real date.
  std::string Text(const char* pattern) const;
  static std::optional<DateTime> Parse(const std::string& text, const char* pattern);

  auto operator<=>(const DateTime&) const = default;
};

// The device's clock and time zone, or simulated ones. The player can set it back or forward at any moment.
namespace wallclock {

int64_t UnixSeconds();
int64_t UnixMilliseconds();
// Seconds east of Greenwich at that moment.
int UtcOffset(int64_t unixSeconds = UnixSeconds());

inline DateTime ToLocal(int64_t unixSeconds) {
  return DateTime::FromSeconds(unixSeconds).AddSeconds(UtcOffset(unixSeconds));
}
int64_t FromLocal(const DateTime& local);
inline DateTime LocalNow() { return ToLocal(UnixSeconds()); }
inline DateTime UtcNow() { return DateTime::FromSeconds(UnixSeconds()); }

// From now on the clock starts at that moment and follows time::RealNow().
void Simulate(int64_t unixSeconds, int utcOffset = 0);
// Sets the clock forward or back, and leaves it simulated.
void Jump(int64_t seconds);

}  // namespace wallclock
}  // namespace engine
