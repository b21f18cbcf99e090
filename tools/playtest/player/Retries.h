#pragma once

#include <string_view>

#include "engine/text/JsonValue.h"

// What the player had to do again, and the screens it answered that it had not asked for. A person tries again when a
// screen opens under the thumb or someone walks through the gaze, so each of these may happen in a sound game; but a
// run that needs many is worth a look, and one that needs none of a kind proves that kind was never needed.
namespace playtest {

enum class Retry {
  NextDay,       // Next day again, after a screen came over the first tap.
  Step,          // A tap or hold on the shop floor again, after it came to nothing.
  Aim,           // Aimed again, after the gaze slipped off what it was on.
  Spot,          // Went to another spot, from which the first could not see its item.
  RackInTheWay,  // Carried a loose rack out of the way, or put it up.
  RackSpot,      // Carried a rack to another side of its spot, or tried placing it again.
  HiringScreen,  // Closed the hiring screen that a stray tap on a worker had opened.
};

void Count(Retry retry);
int CountOf(Retry retry);
// Each kind by its name, none left out.
engine::JsonObject RetriesReport();
// Those of a run in another process, in the form of RetriesReport.
void AddRetries(const engine::JsonValue& report);
// A process of its own starts with the counts of the one it came from, which are not its own.
void ForgetRetries();

}  // namespace playtest
