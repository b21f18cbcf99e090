/*
 * Judges the change a customer is given and draws the sum a customer pays, comparing and adding in
 * whole cents.
 */
#include "shopfloor/checkout/Cash.h"

#include <algorithm>

#include "engine/core/Random.h"

using namespace engine;

namespace cash {
namespace {

constexpr int mostCentsOver = 2000;
constexpr float exactPaymentChance = 0.1f;
constexpr float extraPieceChance = 0.2f;

// The largest, when none does.
int SmallestPieceCovering(int cents) {
  // Walks the list backwards, because lower_bound needs ascending order: 30 cents finds the 50
  // piece.
  const auto piece = std::lower_bound(denominations.rbegin(), denominations.rend(), cents);
  return piece == denominations.rend() ? denominations.front() : *piece;
}

}  // namespace

Verdict JudgeChange(float received, float total, float given) {
  const int over = ToCents(given) - (ToCents(received) - ToCents(total));
  if (over < 0) return Verdict::Short;
  if (over == 0) return Verdict::Exact;
  return over <= mostCentsOver ? Verdict::Generous : Verdict::TooMuch;
}

// A bill of 63.00 takes a 50, then a 20 for the 13 left, so 70.00 is paid before any extra piece.
float DrawPayment(float total) {
  if (random::Value() <= exactPaymentChance) return total;
  const int due = ToCents(total);
  int paid = 0;
  while (paid < due) paid += SmallestPieceCovering(due - paid);
  if (random::Value() > 1 - extraPieceChance) paid += random::Pick(denominations);
  return FromCents(paid);
}

}  // namespace cash
