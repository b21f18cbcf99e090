/*
 * Converts between calendar fields and seconds, and tells the time from the device or from a
 * simulation. Everything in wallclock turns on whether `simulation` is set: once it is, the time
 * follows time::RealNow, which moves only when a frame begins, and the offset stays fixed.
 */
#include "engine/core/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Saved times may be damaged; these keep the calendar's arithmetic in range.
constexpr int64_t firstSecondOfYear1 = -62'135'596'800;
constexpr int64_t lastSecondOfYear9999 = 253'402'300'799;
constexpr int tmFirstYear = 1900;

DateTime FromFields(const std::tm& fields) {
  return {
      fields.tm_year + tmFirstYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::tm ToFields(int64_t seconds) {
  const std::time_t moment = std::clamp(seconds, firstSecondOfYear1, lastSecondOfYear9999);
  std::tm fields{};
  gmtime_r(&moment, &fields);
  return fields;
}

struct Simulation {
  int64_t unixSeconds;
  double startedAt;
  int utcOffset;
};
std::optional<Simulation> simulation;

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) { return FromFields(ToFields(seconds)); }

int DateTime::DayNumber() const {
  // A day past the month's end runs on into the next, so 31 February 2023 counts as 3 March. The
  // month itself must be 1 to 12.
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return static_cast<int>(date.time_since_epoch().count());
}

int64_t DateTime::Seconds() const {
  return int64_t{DayNumber()} * secondsPerDay + hour * secondsPerHour + minute * secondsPerMinute + second;
}

std::string DateTime::Text(const char* pattern) const {
  // The detour through seconds also fills in the weekday and the day of the year, which patterns
  // may ask for.
  const std::tm fields = ToFields(Seconds());
  char text[128];
  // strftime answers 0 when the result does not fit the buffer, which makes the text empty.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::optional<DateTime> DateTime::Parse(const std::string& text, const char* pattern) {
  // Fields that the pattern leaves out keep the values of 1970-01-01 00:00.
  std::tm fields = ToFields(0);
  if (strptime(text.c_str(), pattern, &fields) != text.c_str() + text.size()) return std::nullopt;
  const DateTime parsed = FromFields(fields);
  // Only a real date survives the way to seconds and back: 2023-02-30 returns as 2 March and is
  // refused.
  return FromSeconds(parsed.Seconds()) == parsed ? std::optional(parsed) : std::nullopt;
}

namespace wallclock {

int64_t UnixMilliseconds() {
  using namespace std::chrono;
  if (!simulation) return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
  const duration<double> elapsed(time::RealNow() - simulation->startedAt);
  return (seconds(simulation->unixSeconds) + floor<milliseconds>(elapsed)).count();
}

int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

int UtcOffset(int64_t unixSeconds) {
  if (simulation) return simulation->utcOffset;
  const std::time_t moment = unixSeconds;
  std::tm fields{};
  return localtime_r(&moment, &fields) ? static_cast<int>(fields.tm_gmtoff) : 0;
}

int64_t FromLocal(const DateTime& local) {
  // The offset depends on the answer; the first guess is close enough to find the right side of a change of time.
  const int64_t guess = local.Seconds() - UtcOffset(local.Seconds());
  // Say the offset goes from one hour to two at 01:00 UTC. Local 01:30, taken as UTC, finds two
  // hours and guesses 23:30 the day before; there the offset is one hour, which gives the right
  // 00:30.
  return local.Seconds() - UtcOffset(guess);
}

void Simulate(int64_t unixSeconds, int utcOffset) { simulation = {unixSeconds, time::RealNow(), utcOffset}; }

void Jump(int64_t seconds) {
  // Simulate reads the device's time and offset before the simulation is set, so the jump starts
  // from the present. That offset then holds even if the jump crosses a change of time.
  if (!simulation) Simulate(UnixSeconds(), UtcOffset());
  simulation->unixSeconds += seconds;
}

}  // namespace wallclock
}  // namespace engine
