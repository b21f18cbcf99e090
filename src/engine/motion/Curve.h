#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

// Up to four numbers over time, through keys. Between keys without an ease it flows on without stopping and without
// overshooting. Clip.h shows how one is written.
class Curve {
 public:
  struct Settings {
    std::function<Vec4(const DataNode&)> readValue;
    std::optional<Ease> ease;  // For the keys that name none.
    float cycleSeconds = 0;
  };

  Curve(const DataNode& node, const Settings& settings);

  // Before the first key and after the last, that key's value.
  Vec4 At(float seconds) const;
  float End() const { return keys.back().time; }

  // Carries the flow from the last key over into the first.
  void JoinEnds();

 private:
  struct Key {
    float time = 0;
    Vec4 value;
    std::optional<Ease> ease;  // Of the way to this key.
    Vec4 slope;
  };

  void ReadCycle(const DataNode& node, const Settings& settings);
  void AddKey(float time, const DataNode& node, const Settings& settings);
  // The slope between the stretches that end at these two keys.
  Vec4 SlopeBetween(size_t before, size_t after) const;

  std::vector<Key> keys;
};

}  // namespace engine
