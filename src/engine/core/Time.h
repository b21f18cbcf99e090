#pragma once

#include <cstdint>

// The frame's clocks, in seconds. Whoever runs the frames says how long each took, so a run can be simulated.
namespace engine::time {

inline constexpr float physicsStep = 0.02f;
inline constexpr float longestFrame = 1.0f / 3;

// This frame's length in game time: capped and scaled. Inside a physics step, the step's length.
float Delta();
// This frame's true length.
float RealDelta();
// The sums of the two since the start.
double Now();
double RealNow();
int64_t FrameCount();
// When that frame began by the true clock, which is when the picture of the frame before it was shown. Frames too long
// past to be remembered read as -infinity, those to come as +infinity.
double RealStartOf(int64_t frame);

void SetScale(float scale);

// For the frame loop.
void BeginFrame(float realSeconds);
// Takes one physics step out of the time that has gathered. Delta reads as that step until this answers false.
bool TakePhysicsStep();
// How far the frame stands between the last physics step and the next, 0 to 1.
float PhysicsStepFraction();

}  // namespace engine::time
