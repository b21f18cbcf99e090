#pragma once

namespace engine {

// The person that a navigation mesh is made for.
struct NavSettings {
  float radius = 0.3f;
  float height = 1.8f;
  float climb = 0.2f;  // The highest step.
};

}  // namespace engine
