#pragma once

#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/text/JsonValue.h"
#include "playtest/player/Run.h"

namespace playtest {

// Watches, after every frame from its making to its end, how near the middles of two people come on the ground, and
// how far each person's figure moves in one frame: customers, staff and passers-by, in the shop and in the street. The
// first time two stand inside each other, and the first time a figure moves further than a person can walk in a frame,
// it logs an error, which fails the run. At its end it puts the least distance it saw into the report as
// "closest_people_m" and the longest move as "largest_step_m", also when the run failed on the way. It carries on from
// the figures that the report already holds, as those of the run's earlier processes.
class CrowdWatch {
 public:
  explicit CrowdWatch(engine::JsonObject& report);
  ~CrowdWatch();
  CrowdWatch(const CrowdWatch&) = delete;
  CrowdWatch& operator=(const CrowdWatch&) = delete;

  // Only the figures of `report`, to carry into another process of the run and back.
  static engine::JsonObject Figures(const engine::JsonObject& report);

 private:
  struct Seen {
    engine::Vec3 place;
    int placements = 0;
  };

  void Look();
  void LookAtSteps();

  engine::JsonObject& report;
  std::optional<float> closest;      // Metres; none while the world has never held two people at once.
  std::optional<float> largestStep;  // Metres; none while nobody has been seen in two frames running.
  std::map<int, Seen> lastSeen;      // By the instance id of the figure's object.
  FrameWatch watch{[this] { Look(); }};
};

}  // namespace playtest
