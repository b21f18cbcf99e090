/*
 * Keeps the game clock and the true clock, both moved on only by BeginFrame. The frame loop calls
 * BeginFrame, then TakePhysicsStep until it answers false, and can then read PhysicsStepFraction
 * from what is left over.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine::time {
namespace {

float delta = 0;
float realDelta = 0;
float scale = 1;
double now = 0;
double realNow = 0;
double owedToPhysics = 0;
bool inPhysicsStep = false;
int64_t frameCount = 0;
// The starts of the latest frames, by frame number. Far more than the frames of any span that someone asks about.
std::array<double, 1024> realStarts{};

}  // namespace

float Delta() { return inPhysicsStep ? physicsStep : delta; }
float RealDelta() { return realDelta; }
double Now() { return now; }
double RealNow() { return realNow; }
int64_t FrameCount() { return frameCount; }

double RealStartOf(int64_t frame) {
  constexpr auto infinity = std::numeric_limits<double>::infinity();
  if (frame > frameCount) return infinity;
  // Frame n shares its slot with frame n + 1024, so only the latest 1024 frames can still be read.
  if (frame < 1 || frameCount - frame >= static_cast<int64_t>(realStarts.size())) return -infinity;
  return realStarts[static_cast<size_t>(frame) % realStarts.size()];
}
void SetScale(float newScale) { scale = std::max(newScale, 0.0f); }

void BeginFrame(float realSeconds) {
  ++frameCount;
  realDelta = realSeconds;
  // The cap comes before the scale: a frame of 2 seconds at scale 2 adds 2/3 of a second here, but
  // the full 2 to realNow.
  delta = std::min(realSeconds, longestFrame) * scale;
  realNow += realDelta;
  realStarts[static_cast<size_t>(frameCount) % realStarts.size()] = realNow;
  now += delta;
  owedToPhysics += delta;
}

bool TakePhysicsStep() {
  // A debt of 0.05 yields two steps and leaves 0.01 for later frames, a fraction of one half.
  inPhysicsStep = owedToPhysics >= physicsStep;
  if (inPhysicsStep) owedToPhysics -= physicsStep;
  return inPhysicsStep;
}

float PhysicsStepFraction() { return static_cast<float>(owedToPhysics / physicsStep); }

}  // namespace engine::time
