#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/text/JsonValue.h"
#include "playtest/player/Run.h"

// What the player had to do again, and the screens it answered that it had not asked for. A person tries again when a
// screen opens under the thumb or someone walks through the gaze, so each of these may happen in a sound game; but a
// run that needs many is worth a look, and one that needs none of a kind proves that kind was never needed. Each retry
// names what came over the tap or the gaze; a retry for which nothing did is one that a sound game never needs.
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

// What came over.
enum class Cause {
  Screen,  // A screen that opened by itself, over the controls or under the finger.
  Person,  // Someone in the gaze or in the way, or a customer who came back.
  Rack,    // A rack in the gaze or in the way, or one that a tap took up.
  Box,     // A box that was delivered, dropped or pushed into the gaze or the way.
};

void Count(Retry retry, Cause cause);
// Of every cause.
int CountOf(Retry retry);
// Each kind by its name, with each cause by its name, none left out.
engine::JsonObject RetriesReport();
// Those of a run in another process, in the form of RetriesReport.
void AddRetries(const engine::JsonValue& report);
// A process of its own starts with the counts of the one it came from, which are not its own.
void ForgetRetries();

// Watches, from its making and after every frame, for what comes over the player's taps and gaze: a screen over the
// controls, and a person, a rack or a box between the eye and the item, or, while walking, in the way. With neither an
// item nor a way to watch, only the screens. It begins once the player has the controls, and again after each retry.
class Witness {
 public:
  enum class Looks { AtTheItem, AlsoAtTheWay };

  explicit Witness(engine::Handle<engine::Component> item = nullptr, Looks looks = Looks::AtTheItem);

  // Counts the retry under the first thing that came over since the making or the last retry, and watches afresh.
  // With nothing, the game refused what a sound game never refuses, and the run fails as stuck on `what`.
  void Retried(Retry retry, std::string_view what);
  std::optional<Cause> Seen() const { return seen; }

 private:
  void Look();
  // The first person, rack or box that came over the gaze or the way, with the controls in the player's hands.
  std::optional<Cause> WhatCameOver() const;
  // The first person, rack or box on the line before the item, if any.
  std::optional<Cause> FirstCauseAlong(const engine::Ray& line) const;
  // Someone or a rack within that many metres of those feet.
  std::optional<Cause> CauseNear(engine::Vec3 feet, float reach) const;

  engine::Handle<engine::Component> item;
  engine::Vec3 itemWasAt;
  Looks looks;
  std::optional<Cause> seen;
  bool watching = false;  // From when the player has the controls for a try.
  FrameWatch watch;
};

}  // namespace playtest
