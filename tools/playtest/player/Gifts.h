#pragma once

// The prize wheel and the seven-day check-in, by touches.
namespace playtest {

// With the wheel's screen open. It returns when the prize has been shown, and answers false when the spin is refused.
bool SpinWheel(bool isFree);
// Opens nothing when today's is gone or the wheel has no spins left.
void TakeFreeSpin();

// With the check-in's screen open: takes the gift if one is due, and closes whatever is open then.
void CheckIn();

}  // namespace playtest
