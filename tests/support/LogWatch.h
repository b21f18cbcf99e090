#pragma once

#include <string>
#include <vector>

namespace test {

void WatchLog();

// The errors and exceptions logged since the last call. Any that a case does not take fail it.
std::vector<std::string> TakeErrors();

// Every line so far, of any type, without rich-text tags.
const std::vector<std::string>& LoggedLines();

}  // namespace test
