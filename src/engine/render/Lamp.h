#pragma once

#include "engine/render/Listed.h"

namespace engine {

// A pool of light round its object, which walls do not stop. The nearest few in view are drawn. They add nothing in
// full daylight, so a street lamp can stay on.
//
//   Lamp: {color: "#FFD9A0", range: 6, intensity: 1}
class Lamp : public Listed<Lamp> {
 public:
  void Describe(Fields& fields) override;

  Color color{1, 0.85f, 0.62f};
  float range = 6;
  float intensity = 1;
};

}  // namespace engine
