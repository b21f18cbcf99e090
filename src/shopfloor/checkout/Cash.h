#pragma once

#include <array>
#include <cmath>

// The checkout's arithmetic. It counts in whole cents, because a float's sums are off by enough to refuse exact change.
namespace cash {

// The notes and coins, in cents, from the largest.
inline constexpr std::array denominations{5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

inline int ToCents(float amount) { return static_cast<int>(std::lround(amount * 100.0)); }
inline float FromCents(int cents) { return static_cast<float>(cents / 100.0); }

enum class Verdict { Short, Exact, Generous, TooMuch };

// What a customer who paid `received` for a bill of `total` makes of the change `given`.
Verdict JudgeChange(float received, float total, float given);
inline bool IsAccepted(Verdict verdict) { return verdict == Verdict::Exact || verdict == Verdict::Generous; }

// What a customer hands over: mostly the fewest notes that cover the bill, now and then the exact sum or a piece more.
float DrawPayment(float total);

}  // namespace cash
