/*
 * Checks the money rules without starting the game: how change is judged, what customers hand over
 * and how the keypad builds its text. Change is tested in whole cents, so that a verdict off by
 * one cent shows.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/KeypadInput.h"

namespace {

TEST(Cash, ExactChangeIsExactOnEveryBill) {
  constexpr int received = 300'000;
  const auto judge = [](int bill, int over) {
    return cash::JudgeChange(cash::FromCents(received), cash::FromCents(bill), cash::FromCents(received - bill + over));
  };
  // Steps of 7 reach every cent ending from 00 to 99 without trying each bill.
  for (int bill = 1; bill < received; bill += 7) {
    ASSERT_EQ(judge(bill, -1), cash::Verdict::Short) << bill;
    ASSERT_EQ(judge(bill, 0), cash::Verdict::Exact) << bill;
    ASSERT_EQ(judge(bill, 2000), cash::Verdict::Generous) << bill;
    ASSERT_EQ(judge(bill, 2001), cash::Verdict::TooMuch) << bill;
  }
}

TEST(Cash, CustomersMostlyPayWithTheFewestNotesAndNeverTooLittle) {
  engine::random::Seed(1);
  for (const auto& [bill, usual] : {std::pair{12.34f, 20.f}, {73.5f, 100.f}, {0.37f, 0.5f}, {120.01f, 150.f}}) {
    std::map<float, int> times;
    for (int i = 0; i < 1000; ++i) ++times[cash::DrawPayment(bill)];
    // The map is sorted by amount, so its first key is the smallest payment drawn and its last the
    // largest. For a bill of 12.34 these are 12.34 and 70, with 20 the usual one.
    EXPECT_EQ(times.begin()->first, bill);
    EXPECT_NEAR(times[bill], 100, 35);
    EXPECT_NEAR(times[usual], 720, 50);
    EXPECT_EQ(times.rbegin()->first, usual + 50);
  }
}

TEST(KeypadInput, TakesFourDigitsAndTwoDecimals) {
  // '<' is the key that deletes.
  const std::pair<std::string, std::string> cases[] = {
      {"007", "7"},         {"12345", "1234.00"}, {"123456", "1234.00"}, {"12345<7", "1234.07"},
      {"1234.5", "1234.5"}, {"1..2", "1.2"},      {".505", "0.50"},      {"1<<", "0"},
      {"<.", "."},          {"<05", "5"}};
  for (const auto& [keys, shown] : cases) {
    KeypadInput keypad;
    for (const char key : keys)
      key == '<' ? keypad.Back() : key == '.' ? keypad.PressPoint() : keypad.PressDigit(key - '0');
    EXPECT_EQ(keypad.Value(), shown) << keys;
  }
}

}  // namespace
