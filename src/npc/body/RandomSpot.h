#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Any point of the level disc about `center` is as likely as any other.
inline engine::Vec3 RandomSpotAround(engine::Vec3 center, float radius) {
  const float distance = radius * std::sqrt(engine::random::Value());
  return center + engine::FromEuler({0, engine::random::Between(0, 360), 0}) * engine::axis::forward * distance;
}
