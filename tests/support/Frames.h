#pragma once

#include <functional>

namespace test {

inline constexpr float frameSeconds = 1.0f / 60;

void RunFrames(int count = 1);
void RunSeconds(float seconds, float secondsPerFrame = frameSeconds);
// False when the time ran out first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 30);

}  // namespace test
