#pragma once

// The two ends of a shop day, by touches.
namespace playtest {

// Turns the sign, unless the shop is open or the day is over. Night may fall meanwhile, and then the shop stays shut.
void OpenShop();
// It is past closing time, and nobody is left to serve.
bool IsDayOver();
// From the HUD's button to the end of the daily settlement. Whoever is still shopping is served first.
void StartNextDay();

}  // namespace playtest
