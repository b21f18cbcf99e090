/*
 * Drives a simulated clock by frames across a local midnight on a leap day, and tries the
 * strictness of date parsing.
 */
#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "support/Frames.h"

using namespace engine;

TEST(WallClock, ASimulatedOneFollowsTheFramesInItsOwnZone) {
  // 15:59:58 UTC is 23:59:58 eight hours ahead. After 2.5 s the local date has turned while UTC
  // still shows the 28th, at 16:00:00; the half second is dropped.
  wallclock::Simulate(DateTime{2024, 2, 28, 15, 59, 58}.Seconds(), 8 * secondsPerHour);
  const DateTime before = wallclock::LocalNow();
  test::RunSeconds(2.5f);
  EXPECT_EQ(wallclock::LocalNow().Text("%F %T"), "2024-02-29 00:00:00");
  EXPECT_EQ(wallclock::LocalNow().DayNumber() - before.DayNumber(), 1);
  EXPECT_EQ(wallclock::UtcNow().day, 28);

  wallclock::Jump(secondsPerDay);
  EXPECT_EQ(wallclock::FromLocal({2024, 3, 1}), wallclock::UnixSeconds());
}

TEST(WallClock, OnlyRealDatesAreParsed) {
  EXPECT_EQ(DateTime::Parse("2024-02-29", "%F"), (DateTime{2024, 2, 29}));
  for (const char* text : {"2023-02-29", "2024-02-29x", ""}) EXPECT_FALSE(DateTime::Parse(text, "%F")) << text;
}
