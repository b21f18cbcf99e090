#pragma once

// Saves to start from: `StartGame(settings, PrepareFreePlay)`, or call it first in a preparation of your own.
namespace playtest {

// The tutorial is over, the rating prompt has been answered, and the permits that cost nothing are owned.
void PrepareFreePlay();

}  // namespace playtest
