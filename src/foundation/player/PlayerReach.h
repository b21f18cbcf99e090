#pragma once

#include "foundation/saves/SavedValues.h"

// How far play can take the player's numbers. A saved number beyond its reach is damage, and reads as a new game's;
// every sum is kept within reach, so a save never holds what its reader would refuse.
namespace reach {

// A customer served is one experience, and level L costs 2L + 5 of it: level 100,000 takes ten billion customers.
inline constexpr GameTool::Reach<int> level{1, 100'000};

// Rewards and costs come in tens and hundreds, and spending is checked first. A billion either way is more than a
// lifetime of play, and keeps every sum of them far inside what an int holds.
inline constexpr int mostEnergy = 1'000'000'000;
inline constexpr GameTool::Reach<int> energy{-mostEnergy, mostEnergy};
inline constexpr float mostMoney = 1e9f;
inline constexpr GameTool::Reach<float> money{-mostMoney, mostMoney};

// The day's statistics, from one daily settlement to the next. A day is open for two and a half minutes.
inline constexpr GameTool::Reach<float> takings{0, mostMoney};
inline constexpr GameTool::Reach<float> costs{-mostMoney, 0};
inline constexpr GameTool::Reach<int> customers{0, 1'000'000};

// A contest is six days long: its profit is money earned within it, and twice the most of it still fits the contest's
// profit target, an int.
inline constexpr GameTool::Reach<float> profit{-mostMoney, mostMoney};

// The day clock in its units from the first morning: some 1.6 million days, beyond which the day count would overflow.
inline constexpr GameTool::Reach<float> clock{0, 1e9f};

// A century of game days of 600 clock units for a hired worker: no hiring adds up to more. The porter's time left runs
// down to -1.
inline constexpr GameTool::Reach<float> workingTime{-1, 36'500.0f * 600};

// The checkout adds up a bill in whole cents in an int: a hundred units at the dearest price still fit.
inline constexpr GameTool::Reach<float> price{0, 100'000};

}  // namespace reach
