#pragma once

#include <optional>

namespace playtest {

// On the hiring screen, which a tap on an idle worker opens. `days` is 1, 7, 15 or 30; the salary is set so far below
// the wage that the worker asks (0 to 100, in fives), or left at the first offer.
void SetHireTerms(int days, std::optional<int> belowWage = {});
// Sets the terms and hires. When that is refused, it closes the screen and answers false.
bool Hire(int days, std::optional<int> belowWage = {});

}  // namespace playtest
