#pragma once

#include <optional>

#include "engine/text/JsonValue.h"
#include "playtest/player/Run.h"

namespace playtest {

// Watches, after every frame from its making to its end, how near the middles of two people come on the ground:
// customers, staff and passers-by, in the shop and in the street. The first time two stand inside each other it logs an
// error, which fails the run. At its end it puts the least distance it saw into the report as "closest_people_m", also
// when the run failed on the way.
class CrowdWatch {
 public:
  explicit CrowdWatch(engine::JsonObject& report);
  ~CrowdWatch();
  CrowdWatch(const CrowdWatch&) = delete;
  CrowdWatch& operator=(const CrowdWatch&) = delete;

 private:
  void Look();

  engine::JsonObject& report;
  std::optional<float> closest;  // Metres; none while the world has never held two people at once.
  FrameWatch watch{[this] { Look(); }};
};

}  // namespace playtest
