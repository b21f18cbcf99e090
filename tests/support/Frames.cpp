/*
 * Steps the engine by whole frames, for a count, a time or until a condition holds.
 */
#include "support/Frames.h"

#include <cmath>

#include "engine/Frame.h"

namespace test {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::RunFrame(frameSeconds);
}

void RunSeconds(float seconds, float secondsPerFrame) {
  for (long left = std::lround(seconds / secondsPerFrame); left > 0; --left) engine::RunFrame(secondsPerFrame);
}

bool RunUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The default 30 seconds allow 1800 frames, and the condition is checked once more after the
  // last.
  for (long left = std::lround(mostSeconds / frameSeconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

}  // namespace test
