#pragma once

// The live events. They are created in this order.
enum class E_ActivityId {
  Null = 0,
  Profit = 1,
  PrizeWheel = 2,
  Task = 3,
  SevenDayCheckIn = 7,
};
