#include "engine/core/Time.h"

#include <algorithm>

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

}  // namespace

float Delta() { return inPhysicsStep ? physicsStep : delta; }
float RealDelta() { return realDelta; }
double Now() { return now; }
double RealNow() { return realNow; }
int64_t FrameCount() { return frameCount; }
void SetScale(float newScale) { scale = std::max(newScale, 0.0f); }

void BeginFrame(float realSeconds) {
  ++frameCount;
  realDelta = realSeconds;
  delta = std::min(realSeconds, longestFrame) * scale;
  realNow += realDelta;
  now += delta;
  owedToPhysics += delta;
}

bool TakePhysicsStep() {
  inPhysicsStep = owedToPhysics >= physicsStep;
  if (inPhysicsStep) owedToPhysics -= physicsStep;
  return inPhysicsStep;
}

float PhysicsStepFraction() { return static_cast<float>(owedToPhysics / physicsStep); }

}  // namespace engine::time
